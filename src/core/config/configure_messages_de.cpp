/*
 * Holds the German texts as one switch from number to sentence. Fixed texts return directly; the
 * others are joined with values that shared helpers fetch from the game state, so MsgText,
 * ConfigurePlayer and RngType must be right before the call. Titled sets MsgTitle along with the
 * text, and messages without it leave the earlier title in place.
 */
#include "config/configure_messages_lang.h"

namespace kv {

// The umlauts stand directly in ordinary string literals, so the file has to be stored and
// compiled as UTF-8 for the result to be UTF-8. A number without a case gives an empty text; there
// is no fallback to English.
std::string GermanConfigureMessage(int number) {
    switch (number) {
        case 1:
            return "Prozent Würfel";
        case 2:
            return "Freiform-Würfel";
        case 4:
            return "Scheckwerte müssen größer als Null sein.";
        case 5:
            return "Schecks müssen aufsteigend geordnet sein, mit dem kleinsten Wert ganz links.";
        case 6:
            return "Alle Schecks müssen ganzzahlig durch den kleinsten Scheck teilbar sein.";
        // All four minimum-bet numbers share one sentence, with no separate wording for prop bets
        // or multiples. It ends in "von " so that the check value can follow.
        case 8:
        case 9:
        case 10:
        case 11:
            return "Der Mindesteinsatz darf nicht kleiner sein als der kleinste Scheckwert von ";
        case 12:
            return "Der Höchsteinsatz muss größer oder gleich dem Mindesteinsatz sein.";
        case 14:
            return "Die Auszahlung für " + Inserted() + " muss positiv sein.";
        case 15:
            return "Die Auszahlungen für " + Inserted() + " müssen positiv sein.";
        // The inserted name is joined to the hyphen to form one compound word, so MsgText should
        // not end in a space: "Field" gives "Field-wette".
        case 16:
            return "Ein Verlust bei der " + Inserted() +
                   "-wette kann den gesetzten betrag nicht überschreiten.";
        case 17:
            return "Mindestens eine der Auszahlungen der " + Inserted() +
                   "-wetten muss positiv sein.";
        // The name is bet name 93 and not MsgText, so the caller has nothing to prepare for this
        // message.
        case 18:
            return "Die maximale " + FireName() +
                   "-Wette darf nicht kleiner sein als die minimale Prop-Wette.";
        case 19:
            return "Nach den gewählten Auszahlungen beträgt die maximale " + Inserted() + "-Wette ";
        // "Das" refers to the amount that completes 19, so this text needs that one before it. The
        // last option ends in "für " and must stay last, because the payoffs to raise are named
        // after it.
        case 20:
            return "Das ist weniger als die minimale Prop-Wette und muss angepasst werden.\r\r"
                   "Bitte tun Sie eines oder mehreres davon:\r\r"
                   "-- die minimale Prop-Wette senken\r"
                   "-- die maximale Prop-Auszahlung erhöhen\r"
                   "-- den Höchsteinsatz erhöhen, oder\r"
                   "-- die einzelnen Auszahlungen erhöhen für ";
        case 21:
            return "Arbeiten Sie an der Come-out-Rolle";
        case 22:
            // Neighbouring literals are joined without a separator, so each piece carries its own
            // space: the one that closes "behalten " keeps it apart from "jedoch" in the next
            // piece.
            return "Sie haben den Hausstandard für Wetten geändert, die beim Come-out-Wurf "
                   "gelten.\r\r"
                   "Neue Spieler erhalten beim Einkauf den neuen Hausstandard, anwesende Spieler "
                   "behalten "
                   "jedoch ihre eigenen Einstellungen, bis Sie sie im Auto-Play-Fenster "
                   "(jederzeit) oder "
                   "jetzt hier ändern.\r\r"
                   "Möchten Sie die Einstellungen anwesender Spieler jetzt an den neuen "
                   "Hausstandard anpassen?";
        // Speaks of one player, named through MsgText, where 22 speaks of those present in
        // general.
        case 23:
            return "Möchten Sie die Einstellungen von " + Inserted() +
                   " an den Hausstandard anpassen?";
        case 24:
            return "Die simulierte Rollrate muss größer als Null sein.";
        case 25:
            return "Die maximale simulierte " + Inserted() + " Rate beträgt ";
        case 26:
            return Titled(
                "Fehlende Spieler",
                "Sie müssen einen oder mehrere Spieler hinzufügen, bevor Sie Bankroll-Parameter "
                "einstellen können.\r\rUm einen Spieler hinzuzufügen, kehren Sie zum Haupttisch "
                "zurück "
                "und klicken Sie auf das Menü Spieler.");
        case 27:
            // Two plain literals cannot be added with +; the std::string from
            // ConfigurePlayerName() makes the chain valid. The literals after it are already one
            // piece before the first + runs.
            return Titled("Bankroll", "Sie können dieses Feld nicht abwählen, weil " +
                                          ConfigurePlayerName() +
                                          " zurzeit eine negative Bankroll hat.\r\r"
                                          "Einige Möglichkeiten:\r\r"
                                          " -- Mehr Geld gewinnen\r"
                                          " -- Geld am Geldautomaten abheben\r"
                                          " -- Eine neue Sitzung beginnen");
        case 28:
            // Carries the same title as 27, so MsgTitle alone does not tell the two refusals
            // apart.
            return Titled("Bankroll",
                          "Sie können dieses Feld nicht abwählen, weil die laufenden Wetten von " +
                              ConfigurePlayerName() +
                              " die aktuelle Bankroll übersteigen.\r\r"
                              "Einige Möglichkeiten:\r\r"
                              " -- Die laufenden Wetten verringern\r"
                              " -- Mehr Geld gewinnen\r"
                              " -- Geld am Geldautomaten abheben\r"
                              " -- Eine neue Sitzung beginnen");
        case 29:
            return Titled("Wetten Entfernen",
                          "Zurzeit liegen eine oder mehrere besondere Prop-Wetten auf dem Tisch, "
                          "die entfernt "
                          "werden, wenn Sie fortfahren.\r\rMöchten Sie fortfahren?");
        case 30:
            // Shares its title with 29, but 29 asks whether to go on while this one refuses.
            // MsgText has to name the contract bet that blocks the change.
            return Titled(
                "Wetten Entfernen",
                "Sie können die besonderen Prop-Wetten jetzt nicht abwählen, weil Einsätze auf " +
                    Inserted() +
                    " liegen, einer Vertragswette, die erst nach ihrer Entscheidung "
                    "entfernt werden kann.");
        case 31:
            // The escaped quotes belong to the text and set off the name of the setting to tick.
            // No title is set here, unlike in the refusals 27, 28 and 30.
            return "Sie dürfen diese Einstellung jetzt nicht ändern, weil ein oder mehrere Spieler "
                   "nicht genug "
                   "Bankroll haben, um die zusätzliche im Voraus fällige Vig zu zahlen.\r\r"
                   "Abhilfe schafft eines oder mehreres davon:\r\r"
                   " -- Geld am Geldautomaten abheben\r"
                   " -- Die laufenden Wetten verringern\r"
                   " -- \"Negative Bankroll erlauben\" ankreuzen";
        case 33:
            return Titled("Wahrscheinlichkeiten Speichern?",
                          "Diese Wahrscheinlichkeiten wurden nicht gespeichert.\r\rMöchten Sie sie "
                          "jetzt speichern?");
        case 34:
            return "ohne titel";
        case 35:
            return "Öffnen Wahrscheinlichkeits Datei";
        case 36:
            return "Ein Fehler ist aufgetreten, der das Drucken verhindert.";
        case 37:
            return Titled(
                "Standardwerte Wiederherstellen",
                "Möchten Sie alle Schecks auf ihre ursprünglichen Kestrova-Werte zurücksetzen?");
        case 38:
            return Titled("Standardauszahlungen Wiederherstellen",
                          "Möchten Sie alle Auszahlungen auf ihre ursprünglichen Kestrova-Werte "
                          "zurücksetzen?");
        case 40:
            // RngNumber() reads the generator in use, so this text fits only once RngType holds
            // the seeded one; 42 names its generator through MsgText.
            return Titled("Zufallszahlengenerator",
                          "RNG #" + RngNumber() + " wurde jetzt ausgesät.");
        case 42:
            return Titled("Zufallszahlengenerator",
                          "Leider ist RNG #" + Inserted() + " derzeit nicht verfügbar.");
        case 157:
            return "Aktiv";
        case 158:
            return "Inaktiv";
        default:
            return {};
    }
}

}  // namespace kv
