/*
 * Supplies the translated texts of the configuration window, as pairs of control name and caption
 * and as the item texts of its drop-down lists. ConfigureCaptions starts with the texts that all
 * six languages have, then adds blocks that depend on the language: two extra captions for
 * English, menus and a few more for German, the full set for Spanish and Italian, nothing more for
 * French and Turkish. Most texts come from the constant tables, and the rest are put together from
 * bet names in the game state and numbered language texts. ConfigureCaption searches that same
 * list, so both give the same answer for a control.
 */
#include "config/configure_captions.h"

#include <array>
#include <string_view>

#include "ports/lang_text.h"
#include "state/game_state.h"

namespace kv {
namespace {

// The languages' numbers (French, 3, and Turkish, 4, set the common texts only).
constexpr int kEn = 0, kEs = 1, kDe = 2, kIt = 5;

// Texts every language sets: English, Spanish, German, French, Turkish, Italian.
struct AllLanguages {
    // The control's name, with the index in brackets for one member of a control array, as in
    // "optFontSize(1)". ConfigureCaption compares the whole string, so the index is part of the
    // key.
    const char* control;
    // The position is the language number: 0 English, 1 Spanish, 2 German, 3 French, 4 Turkish, 5
    // Italian. Each row needs all six texts, because a shorter row would leave null pointers at
    // the end and a std::string cannot be built from one.
    std::array<const char*, 6> text;
};

// The order of the rows matters: ConfigureCaptions reads row 8, "mnuOptions", by its number to
// caption other menus. A row inserted above it would give those menus the wrong text, with no
// error to show it. An "&" in a text marks the next letter as the menu's access key.
const AllLanguages kEveryLanguage[] = {
    {"frmConfigure",
     {"Configure", "Configurar", "Konfigurieren", "Configurer", "Yapilandir", "Configurazione"}},
    {"mnuFile", {"&File", "&Archivo", "&Datei", "&Fichier", "&Dosya", "&File"}},
    {"mnuNew", {"&New", "&Nuevo", "&Neu", "&Nouveau", "&Yeni", "&Nuovo"}},
    {"mnuOpen",
     {"&Open ...", "&Abrir ...", "&Öffnen ...", "&Ouvert ...", "&Açik ...", "&Aperto ..."}},
    {"mnuSave", {"&Save", "&Guardar", "&Sparen", "&Enregistrer", "&Kayit etmek", "&Salvare"}},
    {"mnuSaveAs",
     {"Save &As ...", "Guardar &como ...", "Speichern &Als ...", "Enregistrer sous ...",
      "&Farkli kaydet ...", "Salva &come ..."}},
    {"mnuPrint", {"&Print", "&Imprimir", "&Drucken", "&Imprimer", "&Baski", "&Stampare"}},
    {"mnuPrintAdvPay", {"&Print", "&Imprimir", "&Drucken", "&Imprimer", "&Baski", "&Stampare"}},
    {"mnuOptions", {"&Options", "&Opciones", "&Optionen", "&Options", "&Seçenekleri", "&Opzioni"}},
    {"mnuHelp", {"&Help", "Ayu&da", "&Hilfe", "&Aide", "&Yardim", "&Aiuto"}},
    {"optFontSize(0)", {"Small", "Pequeño", "Klein", "Petit", "Küçük", "Piccolo"}},
    {"optFontSize(1)", {"Medium", "Medio", "Mittel", "Moyen", "Orta", "Medio"}},
    {"optFontSize(2)", {"Large", "Grande", "Groß", "Grande", "Büyük", "Grande"}},
};

// The page controls and menus that Spanish and Italian replace (German: see kGerman).
struct SpanishItalian {
    // Rows of this table are used for Spanish and Italian only, so a control listed here gets no
    // caption from it in the other four languages.
    const char* control;
    const char* es;
    const char* it;
};

// The number in "optTableColors(n)" is the item number of the Colors tab: 0 to 4 and 48 are the
// large swatches, 5, 7, 9 and 11 the dice, and the even numbers 6 to 12 the pips that belong to
// the die before them. Items 13 to 47 have no caption here. Texts that contain a bet name or a
// numbered language text are not in this table but are built in ConfigureCaptions.
const SpanishItalian kSpanishItalian[] = {
    // Checks/Dice
    {"lblDenominations", "Denominaciones de Cheques", "Denominazioni di Chèques"},
    {"chkUseCentsSymbol", "Utilice el símbolo ¢ para cheques <1",
     "Utilizzare il simbolo ¢ per chèques <1"},
    {"chkAutoArrangeChips", "Auto-organizar cheques", "Auto-disporre chèques"},
    {"lblDiceAction", " Acción de Dados: ", " Azione Dadi: "},
    {"optDiceAction(0)", "Normal", "Normale"},
    {"optDiceAction(1)", "Estacionario", "Stazionario"},
    {"optDiceAction(2)", "Centro", "Centro"},
    {"lblSimRollRate", " Tasa de tiro sim: ", " Tasso di lancio sim: "},
    // Colors
    {"frameSpotlight", "Foco", "Riflettore"},
    {"optSpotlight(0)", "Apagado", "Spento"},
    {"optSpotlight(1)", "Bajo", "Basso"},
    {"optSpotlight(2)", "Medio", "Medio"},
    {"optSpotlight(3)", "Alto", "Alto"},
    {"optTableColors(0)", "Paño (ext)", "Feltro est."},
    {"optTableColors(1)", "Líneas", "Linee"},
    {"optTableColors(2)", "Riel (int)", "Bordo int."},
    {"optTableColors(3)", "Riel (ext)", "Bordo est."},
    {"optTableColors(4)", "Piso", "Pavimento"},
    {"optTableColors(5)", "Dado 1", "Dado 1"},
    {"optTableColors(6)", "Puntos", "Punti"},
    {"optTableColors(7)", "Dado 2", "Dado 2"},
    {"optTableColors(8)", "Puntos", "Punti"},
    {"optTableColors(9)", "Dados duros", "Dadi hardway"},
    {"optTableColors(10)", "Puntos", "Punti"},
    {"optTableColors(11)", "Dados prop", "Dadi prop"},
    {"optTableColors(12)", "Puntos", "Punti"},
    {"optTableColors(48)", "Paño (int)", "Feltro int."},
    // Comps
    {"lblComps", "Apuestas contadas en comps", "Scommesse contate nei comps"},
    {"cmdSelectAll", "Todas", "Tutte"},
    {"cmdDefault", "Estándar", "Standard"},
    {"lblFigureComps", "Calcular comps basados en:", "Calcola i comps in base a:"},
    {"optBaseComps(0)", "Vig teórico de la casa", "Vigorish teorico della casa"},
    {"optBaseComps(1)", "Acción total de comp", "Azione comp totale"},
    {"optBaseComps(2)", "Acción media de comp y tiempo", "Azione comp media e tempo"},
    {"chkCompsUseTrueProbs", "Calcular siempre con probabilidades reales",
     "Calcola sempre con probabilità reali"},
    {"lblCompRate", "Tasa de comp:", "Tasso di comp:"},
    // Sound
    {"cmdTestStickPerson", "Crupier", "Croupier"},
    {"cmdTestDice", "Dados", "Dadi"},
    {"cmdTestChecks", "Cheques", "Chèques"},
    {"cmdTestWin", "Ganar", "Vincita"},
    {"chkAutoBetSounds", "Desactivar sonidos de auto-apuesta", "Disattiva suoni auto-scommessa"},
    {"chkDisableAllSound", "Desactivar todos los sonidos", "Disattiva tutti i suoni"},
    // Misc
    {"lblNotices", "Avisos", "Avvisi"},
    {"chkNotify(0)", "Acciones no permitidas", "Azioni non consentite"},
    {"chkNotify(1)", "Límites de apuesta alcanzados", "Limiti di scommessa raggiunti"},
    {"chkNotify(2)", "Cargos y/o cambio", "Addebiti e/o resto"},
    {"chkNotify(3)", "Mensajes auto-apuesta juego normal", "Messaggi auto-scommessa normale"},
    {"chkNotify(4)", "Mensajes auto-apuesta hyper-drive", "Messaggi auto-scommessa hyper-drive"},
    {"lblBasicFontSize", "Tamaño de Letra Básico", "Dimensione del Carattere"},
    {"lblRNG", "Generador Aleatorio", "Generatore Casuale"},
    {"optSeedRNG(0)", "Sembrar normalmente", "Seminare normalmente"},
    {"optSeedRNG(1)", "Semilla del usuario", "Seme dell'utente"},
    {"cmdSeedRNG", "Sembrar RNG ahora", "Semina RNG ora"},
    {"chkReSeed", "Re-sembrar sesiones", "Ri-seminare nuove sessioni"},
    {"lblEnteredSeed", "Última semilla introducida:", "Ultimo seme inserito:"},
    {"chkColorPrint", "Impresora a color", "Stampante a colori"},
    {"chkSnapMouse", "Ajustar puntero del ratón", "Aggancia il puntatore"},
    // Bankroll
    {"lblAmountInv", "Cantidad invertida:", "Importo investito:"},
    {"lblCurrentBR", "Bankroll actual:", "Bankroll attuale:"},
    {"lblATM", "Cajero", "Bancomat"},
    {"cmdAddSub(0)", "Retirar", "Prelevare"},
    {"cmdAddSub(1)", "Depositar", "Depositare"},
    {"chkAllowNegBankroll", "Permitir bankroll negativo", "Consenti bankroll negativo"},
    {"lblForEvery", "Para cada nueva sesión:", "Per ogni nuova sessione:"},
    {"optBankrollInitType(0)", "Iniciar bankroll con:", "Inizia il bankroll con:"},
    {"optBankrollInitType(1)", "Pedir el bankroll inicial", "Chiedi il bankroll iniziale"},
    {"optBankrollInitType(2)", "Arrastrar bankroll de la sesión anterior",
     "Riporta il bankroll della sessione precedente"},
    // Bets
    {"lblLimitsTitle", "Límites", "Limiti"},
    {"lblMinBet", "Apuesta mínima", "Scommessa minima"},
    {"lblMaxBet", "Apuesta máxima", "Scommessa massima"},
    {"lblMinPropBet", "Apuesta prop mín", "Scommessa prop min"},
    {"lblMaxPropBet", "Pago máx prop", "Pagamento max prop"},
    {"lblMaxOddsBet", "Apuesta odds máx", "Scommessa odds max"},
    {"lbl4and10", "4 y 10", "4 e 10"},
    {"lbl5and9", "5 y 9", "5 e 9"},
    {"lbl6and8", "6 y 8", "6 e 8"},
    {"lblOddsCalcMethod", "Método de cálculo de odds:", "Metodo di calcolo odds:"},
    {"lblWorkingOnComeout", "Activas en el tiro de salida", "Attive al lancio di uscita"},
    {"cmdWorkingSelectAll", "Tod&as", "Tutt&e"},
    {"cmdWorkingDefault", "Est&ándar", "Stan&dard"},
    {"lblVigorish", "Comisión", "Commissione"},
    {"lblLayBets", "Apuestas Lay", "Scommesse Lay"},
    {"lblBuyBets", "Apuestas Buy", "Scommesse Buy"},
    {"optLayVig(0)", "Cobrar todas las Lay", "Addebita tutte le Lay"},
    {"optLayVig(1)", "Cobrar solo Lay ganadoras", "Addebita solo Lay vincenti"},
    {"optBuyVig(0)", "Cobrar todas las Buy", "Addebita tutte le Buy"},
    {"optBuyVig(1)", "Cobrar solo Buy ganadoras", "Addebita solo Buy vincenti"},
    {"chkReturnAbandonedBets", "Devolver apuestas de contrato abandonadas",
     "Restituisci scommesse abbandonate"},
    {"chkUseSpecialPropBets", "Usa apuestas prop especiales", "Usa scommesse prop speciali"},
    // Payoffs
    {"lblBet", "Apuesta", "Scommessa"},
    {"lblBetPayoff", "Pago", "Pagamento"},
    {"lblFieldPayoff", "Pago", "Pagamento"},
    // Probability
    {"optProbability(0)", "Mostrar como porcentaje", "Mostra come percentuale"},
    {"optProbability(1)", "Mostrar como +/- del % real", "Mostra come +/- dalla % reale"},
    {"optProbability(2)", "Mostrar como # tiros de:", "Mostra come # lanci su:"},
    {"optProbability(3)", "Mostrar +/- de tiros reales de:", "Mostra +/- dai lanci reali su:"},
    {"cmdUnLock", "Desbloquear Celdas", "Sblocca le Celle"},
    {"lblSE1", "Efectividad del tirador:", "Efficacia del tiratore:"},
    {"lblSE2", "Efectividad del tirador:", "Efficacia del tiratore:"},
    {"optDie1Axis(0)", "Sobre el eje 1-6", "Attorno all'asse 1-6"},
    {"optDie1Axis(1)", "Sobre el eje 2-5", "Attorno all'asse 2-5"},
    {"optDie1Axis(2)", "Sobre el eje 3-4", "Attorno all'asse 3-4"},
    {"optDie2Axis(0)", "Sobre el eje 1-6", "Attorno all'asse 1-6"},
    {"optDie2Axis(1)", "Sobre el eje 2-5", "Attorno all'asse 2-5"},
    {"optDie2Axis(2)", "Sobre el eje 3-4", "Attorno all'asse 3-4"},
    {"cmdAxisOK", "Aceptar", "Acc&ettare"},
    {"cmdAxisCancel", "Cancelar", "Ann&ulla"},
    // Advantage
    {"lblAdvTitle(0)", "Apuesta", "Scommessa"},
    {"lblAdvTitle(6)", "Todas las cifras en porcentaje", "Tutte le cifre in percentuale"},
    // Menus
    {"mnuSFDontPass", "&Don't Pass (bar 12)", "&Don't Pass (bar 12)"},
    {"mnuSFPlace6", "Place &6", "Place &6"},
    {"mnuSFPlaceLose8", "Place to &Lose 8", "Place to &Lose 8"},
    {"mnuSFBuy10", "Buy &10 (5% vig)", "Buy &10 (5% vigorish)"},
    {"mnuSFLay4", "Lay &4 (5% vig solo en ganar)", "Lay &4 (5% di vigorish solo su vittoria)"},
    {"mnuSFHard8", "H&ard 8", "H&ard 8"},
    {"mnuSFHorn", "&Horn", "&Horn"},
    {"mnuSFWorld", "&World", "&World"},
    {"mnuSFHop13", "H&op 13", "H&op 13"},
    {"mnuSFMidway", "&Midway", "&Midway"},
    {"mnuSFCrapless", "&Crapless Craps Pass Line", "&Crapless Craps Pass Line"},
};

// The menus that Spanish, German and Italian replace.
struct MenuTexts {
    // The texts stand in the order Spanish, German, Italian, which is not an index by language
    // number; the code picks the field by name. The rows are filled by position and all fields
    // have one type, so swapped texts would still compile.
    const char* control;
    const char* es;
    const char* de;
    const char* it;
};

// The access keys are chosen separately in each language, so the "&" falls on different letters:
// the green table has it on "t" in Spanish and Italian but on "g" in German. A changed text needs
// a key that does not clash with the other entries of the same menu.
const MenuTexts kMenus[] = {
    {"mnuRestoreDefaultPayoffs", "&Restaurar pagos predeterminados",
     "&Standardauszahlungen wiederherstellen", "&Ripristina pagamenti predefiniti"},
    {"mnuAxes", "Calcular dados porcentuales sobre un e&je",
     "Prozent-Würfel um eine A&chse berechnen", "Calcola dadi percentuali attorno a un a&sse"},
    {"mnuRestoreDefaultDenoms", "&Restaurar denominaciones predeterminadas",
     "&Standardwerte wiederherstellen", "&Ripristina denominazioni predefinite"},
    {"mnuIncludeZeroOutcomes", "Contar resultados &cero como decisiones",
     "&Null-Ergebnisse als Entscheidungen zählen", "Conta risultati &zero come decisioni"},
    {"mnuShowMiscData", "Mostrar datos varios de tiros, dec. y tiempo",
     "Verschiedene Wurf-, Entscheidungs- und Zeitdaten zeigen",
     "Mostra dati vari di lanci, dec. e tempo"},
    {"mnuSetTableTraditionalGreen", "Mesa verde &tradicional", "Traditionell &grüner Tisch",
     "Tavolo verde &tradizionale"},
    {"mnuSetTableBurgundy", "Mesa b&orgoña", "B&urgunder Tisch", "Tavolo b&orgogna"},
    {"mnuSetTableHotChocolate", "Mesa &chocolate caliente", "Heiße S&chokolade Tisch",
     "Tavolo &cioccolata calda"},
    {"mnuSetTableOak", "Mesa de r&oble", "&Eichentisch", "Tavolo di r&overe"},
    {"mnuSetTableSunrise", "Mesa &amanecer", "&Sonnenaufgang Tisch", "Tavolo &alba"},
    {"mnuSetTableBlueVelvet", "Mesa terciopelo &azul", "Blauer Sam&t Tisch", "Tavolo velluto &blu"},
    {"mnuSetTableBlueJeans", "Mesa &vaquera azul", "Blue &Jeans Tisch", "Tavolo blue &jeans"},
    {"mnuSetTableBlackLight", "Mesa luz &negra", "Sch&warzlicht Tisch", "Tavolo luce &nera"},
};

// These menus take the same caption as "mnuOptions". They are set for Spanish, German and Italian
// only.
const char* const kOptionMenus[] = {"mnuOptionsPayoffs", "mnuOptionsAdvantage", "mnuOptionsColors"};

// The name comes from the game state as it stands and does not depend on the language asked for. A
// caption built with it is in one language only if BetNames already holds names in that language.
std::string BetName(int bet) { return gs().BetNames(bet); }

// Unlike BetName, this follows the language passed in, so it can be used for a language other than
// the current one.
std::string Lang(int language, int number) { return LangText(language, number, {}); }

// Both strings are taken by value and moved into the list, so a text put together by the caller is
// not copied again.
void Add(std::vector<ControlCaption>& out, std::string control, std::string text) {
    out.push_back({std::move(control), std::move(text)});
}

// The row is the numeric value of ConfigureList and the column is the item's index in the list.
// Rows are six wide because the longest lists have six items; shorter ones are filled up with
// nullptr, which ConfigureListItems leaves out. Keep the nullptrs at the end of a row, since one
// in the middle would move the later items up by one index.
const std::array<std::array<const char*, 6>, 6> kEnglishLists = {{
    {"Roll / hr", "Roll / min", "Roll / sec", "Hrs / roll", "Mins / roll", "Secs / roll"},
    {"Auto select", "X Flat - No Push", "X Flat w/ Minor Push", "X Flat w/ Color Push",
     "X Flat - Single Odds", "Flat - Single Odds X"},
    {"Rounded normally", "Rounded down", "Rounded up", nullptr, nullptr, nullptr},
    {"Rounded normally", "Rounded down", "Rounded up", nullptr, nullptr, nullptr},
    {"No bets required to shoot", "Line bet required to shoot", "Any bet required to shoot",
     nullptr, nullptr, nullptr},
    {"Don't show any info", "Show amounts only", "Show names only", "Show names and amounts only",
     "Show all info", nullptr},
}};

// Rows and columns must match kEnglishLists one for one, because an item is known by its index and
// not by its text. Item 2 of the first row is rolls per second in all three tables.
const std::array<std::array<const char*, 6>, 6> kSpanishLists = {{
    {"Rollos / hr", "Rollos / min", "Rollos / seg", "Hrs / rollo", "Mins / rollo", "Segs / rollo"},
    {"Automático", "X plana - sin empujar", "X plana con empuje menor",
     "X plana con empuje de color", "X plana - 1 vez odds", "Plana - 1 vez odds X"},
    {"Redondeado normal", "Redondeado abajo", "Redondeado arriba", nullptr, nullptr, nullptr},
    {"Redondeado normal", "Redondeado abajo", "Redondeado arriba", nullptr, nullptr, nullptr},
    {"No se requieren apuestas para tirar", "Apuesta de línea necesaria para tirar",
     "Cualquier apuesta necesaria para tirar", nullptr, nullptr, nullptr},
    {"No mostrar ninguna información", "Mostrar solo cantidades", "Mostrar solo nombres",
     "Mostrar solo nombres y cantidades", "Mostrar toda la información", nullptr},
}};

// The same layout as the other two tables, with the same number of items in each row, so that an
// index means the same choice in Italian.
const std::array<std::array<const char*, 6>, 6> kItalianLists = {{
    {"Rotoli / ora", "Rotoli / min", "Rotoli / sec", "Ore / rotolo", "Min / rotolo",
     "Sec / rotolo"},
    {"Automatico", "X piatto - nessuna spinta", "X piatto con spinta minore",
     "X piatto - con spinta di colore", "X piatto - singole odds", "Plana - singole odds X"},
    {"Arrotondare normalmente", "Arrotondare per difetto", "Arrotondare per eccesso", nullptr,
     nullptr, nullptr},
    {"Arrotondare normalmente", "Arrotondare per difetto", "Arrotondare per eccesso", nullptr,
     nullptr, nullptr},
    {"Non sono richieste scommesse per tirare", "Scommessa di linea richiesta per tirare",
     "Qualsiasi scommessa richiesta per tirare", nullptr, nullptr, nullptr},
    {"Non mostrare alcuna informazione", "Mostra solo importi", "Mostra solo nomi",
     "Mostra solo nomi e importi", "Mostra tutte le informazioni", nullptr},
}};

}  // namespace

// Builds a new list on each call, in a fixed order: common texts first, then the additions of the
// language. Controls without a text in that language are simply missing from the result, so a
// caller cannot expect the same set of controls for every language. German, for example, gets 13
// common texts, 3 option menus, 13 other menus and 2 single captions, 31 in all, while French gets
// just the 13.
std::vector<ControlCaption> ConfigureCaptions(int language) {
    // A number outside 0 to 5 falls back to English, so 7 and -1 both become 0. This also keeps
    // the column index into the six texts in range.
    const int lang = language >= 0 && language < 6 ? language : kEn;
    std::vector<ControlCaption> out;
    for (const AllLanguages& row : kEveryLanguage)
        Add(out, row.control, row.text[static_cast<std::size_t>(lang)]);
    if (lang == kEn) {
        // The "\r" breaks the caption into two lines.
        Add(out, "lblOddsAllowed", "Odds\rallowed");
        // One letter to a line makes the caption read downwards.
        Add(out, "lblVolume", "V\rO\rL\rU\rM\rE");
        return out;
    }
    // Row 8 of the common table is "mnuOptions". For Spanish the text is "&Opciones", which then
    // goes on the three menus of kOptionMenus as well.
    const std::string options = kEveryLanguage[8].text[static_cast<std::size_t>(lang)];
    if (lang == kDe) {
        for (const char* menu : kOptionMenus) Add(out, menu, options);
        for (const MenuTexts& m : kMenus) Add(out, m.control, m.de);
        // The bet name forms the first half of a German compound word, so it is followed by a
        // hyphen and no space. A name of "Field" gives "Setzen die Field-Auszahlungen auf".
        Add(out, "mnuSetSuperField", "Setzen die " + BetName(49) + "-Auszahlungen auf");
        Add(out, "lblDenominations", "Werte überprüfen");
        return out;
    }
    // English and German have already returned, so this stops languages 3 and 4. Below this line
    // the language is Spanish or Italian, which is why the single flag `es` is enough to choose
    // between two texts.
    if (lang != kEs && lang != kIt) return out;  // French and Turkish: the common texts only
    const bool es = lang == kEs;
    for (const char* menu : kOptionMenus) Add(out, menu, options);
    for (const MenuTexts& m : kMenus) Add(out, m.control, es ? m.es : m.it);
    for (const SpanishItalian& row : kSpanishItalian) Add(out, row.control, es ? row.es : row.it);
    const std::string quote = "\"";
    Add(out, "lblOddsAllowed", es ? "Odds\rpermitidas" : "Odds\rconsentito");
    // The Spanish word has seven letters and so needs one line more than the Italian caption.
    Add(out, "lblVolume", es ? "V\rO\rL\rU\rM\rE\rN" : "V\rO\rL\rU\rM\rE");
    // Bets 46 and 48 share one label, their names joined by a slash.
    Add(out, "lblDontBar", BetName(46) + " / " + BetName(48));
    Add(out, "lblField", BetName(49));
    // Text 97 serves both dice, with only the number added to tell them apart.
    Add(out, "lblDie1", Lang(lang, 97) + " 1");
    Add(out, "lblDie2", Lang(lang, 97) + " 2");
    // The Yes buttons of both bet lists get the same text, number 33, and the No buttons below get
    // number 34, so the two lists cannot differ in wording.
    for (const char* yes : {"cmdYes", "cmdWorkingYes"}) Add(out, yes, Lang(lang, 33));
    for (const char* no : {"cmdNo", "cmdWorkingNo"}) Add(out, no, Lang(lang, 34));
    if (es) {
        Add(out, "chkAllowPutBets", "Permitir apuestas " + quote + "Put" + quote);
        // Only the name of bet 50 is read and "/8" is added to it, so a name of "Big 6" gives "Big
        // 6/8". Spanish puts the name in quotation marks, while Italian leaves them out here and
        // for bets 90 and 93.
        Add(out, "chkUseBig68", "Usa apuestas " + quote + BetName(50) + "/8" + quote);
        Add(out, "chkUseMidwayBet", "Usa apuesta " + quote + BetName(90) + quote);
        Add(out, "chkUseFireBet", "Usa apuesta " + quote + BetName(93) + quote);
        Add(out, "mnuSetSuperField", "&Establecer los pagos de Field a");
        Add(out, "mnuSFField", "&" + BetName(49) + " con 2x en dos y doce");
        // Spanish has a fixed text here, whereas Italian takes the name of bet 43, so a change in
        // BetNames shows up in the Italian menu only.
        Add(out, "mnuSFPass", "&Pass Line");
    } else {
        Add(out, "chkAllowPutBets", "Consenti scommesse " + quote + "Put" + quote);
        Add(out, "chkUseBig68", "Usa scommesse " + BetName(50) + "/8");
        Add(out, "chkUseMidwayBet", "Usa scommessa " + BetName(90));
        Add(out, "chkUseFireBet", "Usa scommessa " + BetName(93));
        Add(out, "mnuSetSuperField", "&Imposta i pagamenti " + BetName(49) + " su");
        Add(out, "mnuSFField", BetName(49) + " con 2x su due e dodici");
        Add(out, "mnuSFPass", "&" + BetName(43));
    }
    return out;
}

// Returns an empty string for a control that has no text in the language: "lblATM" gives "Cajero"
// for 1 but nothing for 3. The whole list is built for each call, so a caller that needs many
// captions does better to take ConfigureCaptions once.
std::string ConfigureCaption(int language, const std::string& control) {
    std::string found;
    for (const ControlCaption& c : ConfigureCaptions(language)) {
        // The search goes on after a match, so if a control is listed twice the later entry wins,
        // as it would when the list is applied from top to bottom.
        if (c.control == control) found = c.text;
    }
    return found;
}

std::vector<std::string> ConfigureListItems(int language, ConfigureList list) {
    // German, French and Turkish have no lists of their own and get the English ones, as does a
    // number outside the known range. The three tables have one type, so the reference binds to
    // the chosen table without copying it.
    const auto& table = language == kEs   ? kSpanishLists
                        : language == kIt ? kItalianLists
                                          : kEnglishLists;
    std::vector<std::string> items;
    // The value of `list` is used directly as the row number, so the order of the enumeration must
    // stay the same as the order of the rows and its values must lie within 0 to 5.
    for (const char* item : table[static_cast<std::size_t>(list)]) {
        if (item != nullptr) items.emplace_back(item);
    }
    return items;
}

// The index follows the first row of the list tables: rolls per hour, minute and second, then
// hours, minutes and seconds per roll. An index outside 0 to 5, such as -1 for no selection, gives
// the neutral factor 1.
int RollsPerTimeItemData(int index) {
    // How many of the time units make an hour, the same three factors for both halves. At index 1,
    // 2 rolls a minute are 2 * 60 = 120 an hour; at index 5, 30 seconds a roll are 3600 / 30 = 120
    // an hour.
    constexpr int kData[6] = {1, 60, 3600, 1, 60, 3600};
    return index >= 0 && index < 6 ? kData[index] : 1;
}

}  // namespace kv
