// Compiles the precompiled headers that every core test program reuses.
