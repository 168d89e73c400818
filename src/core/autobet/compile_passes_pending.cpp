/*
 * Defines the six passes after translation as empty functions, so running them leaves the job
 * unchanged.
 */
#include "autobet/compile_pass.h"
namespace kv::autobet {
void CompileMisc(CompileJob&) {}
void CompileVariablesOrganize(CompileJob&) {}
void CompileVariablesDistribute(CompileJob&) {}
void CompileConvertToAction(CompileJob&) {}
void CompileLogic(CompileJob&) {}
void CompileCheck(CompileJob&) {}
}  // namespace kv::autobet
