/*
 * Turns the name typed in a file dialog into a full path and carries out the operation the dialog
 * was opened for. FileDialogOk builds the path into FileDialogPath, and RunRow finds the row by
 * the operation's text, checks the file, asks before overwriting and then acts. Messages travel
 * through the game state: Show fills the Msg fields and the answer is read from MsgResult. A
 * run-time error in a row ends as a message and a refusal. The rest serves the dialog itself:
 * filter masks, remembered folders and deleting a file together with the game state that names it.
 */
#include "ui/file_dialog.h"

#include <algorithm>
#include <filesystem>

#include "ports/lang_text.h"
#include "roll/dice_roll_file.h"
#include "rollfiles/roll_file_commands.h"
#include "runtime/cp1252.h"
#include "runtime/replace_file.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/events_log.h"
#include "state/events_log_index.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/probability_file.h"
#include "state/records.h"
#include "state/safe_file_name.h"
#include "state/show_message.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

const std::string kCr = "\r";
const std::string kQuote = "\"";

// The parts of messages 1 to 7 in one language. FileDialogText joins notFound with advice3,
// deviceError with advice4 and exists with overwrite; message 8 needs a title inside its text and
// is built by Message8.
struct DialogTexts {
    const char* t1;
    const char* t2;
    const char* notFound;
    const char* deviceError;
    const char* advice3;
    const char* advice4;
    const char* exists;
    const char* overwrite;
    const char* t6;
    const char* t7;
};

// Rows follow the values of LanguageId, and the initialisers follow the order of the fields above,
// so a text added or moved in one place must be moved in all six rows.
const DialogTexts kTexts[kLanguageCount] = {
    {"Please enter a file name.", "Missing Filename", "File not found.",
     "Path, file, or device error.", "Check path and file name.", "Check path and file name",
     "is already on file.", "Do you want to overwrite it?",
     "is either from an earlier version, has been corrupted, or is not a true Kestrova dice "
     "roll file.",
     "Copy to Dice Roll File"},
    {"Por favor, introduzca un nombre de archivo.", "Falta el nombre de archivo",
     "Archivo no encontrado.", "Error de ruta, archivo o dispositivo.",
     "Verifique la ruta y el nombre del archivo.", "Verifique la ruta y el nombre del archivo.",
     "ya existe.", "¿Desea sobrescribirlo?",
     "es de una versión anterior, está dañado o no es un verdadero archivo de rollos de dados "
     "de Kestrova.",
     "Copiar en Archivo de Rollo de Dados"},
    {"Bitte geben sie einen dateinamen ein.", "Dateiname fehlt", "Datei nicht gefunden.",
     "Pfad-, datei- oder gerätefehler.", "Überprüfen sie den pfad und den dateinamen.",
     "Überprüfen sie den pfad und den dateinamen.", "ist bereits vorhanden.",
     "Möchten sie die datei überschreiben?",
     "stammt aus einer früheren version, ist beschädigt oder ist keine echte "
     "Kestrova-würfelrollendatei.",
     "In Würfelrollendatei kopieren"},
    {"Veuillez entrer un nom de fichier.", "Nom de fichier manquant", "Fichier introuvable.",
     "Erreur de chemin, de fichier ou de périphérique.", "Vérifiez le chemin et le nom du fichier.",
     "Vérifiez le chemin et le nom du fichier.", "existe déjà.", "Voulez-vous le remplacer?",
     "provient d'une version antérieure, est endommagé ou n'est pas un vrai fichier de dés "
     "Kestrova.",
     "Copier Dans un Fichier de Dés"},
    {"Lütfen bir dosya adi girin.", "Dosya adi eksik", "Dosya bulunamadi.",
     "Yol, dosya veya aygit hatasi.", "Yolu ve dosya adini kontrol edin.",
     "Yolu ve dosya adini kontrol edin.", "zaten dosyada.", "Üzerine yazmak ister misin?",
     "ya eski bir sürümden, ya bozulmus ya da gerçek bir Kestrova zar rulo dosyasi degil.",
     "Zar Rulo Dosyasina Kopyala"},
    {"Inserisci un nome di file.", "Nome del file mancante", "File non trovato.",
     "Errore di percorso, file o dispositivo.", "Controlla il percorso e il nome del file.",
     "Controlla il percorso e il nome del file.", "esiste già.", "Vuoi sovrascriverlo?",
     "proviene da una versione precedente, è danneggiato o non è un vero file dei dadi di "
     "Kestrova.",
     "Copia nel File dei Dadi"},
};

std::string Message8(LanguageId language, const std::string& title) {
    switch (language) {
        case kEnglish:
            return "Can't use the " + kQuote + title + kQuote +
                   " command to copy rolls to a file that's open and in use." + kCr + kCr +
                   "Please select another file name or use the " + kQuote + "Copy" + kQuote +
                   " and " + kQuote + "Paste" + kQuote + " commands to modify the open file.";
        case kSpanish:
            return "No se puede usar el comando " + title +
                   " para copiar rollos en un archivo que está abierto y en uso" + kCr + kCr;
        case kGerman:
            return "Der befehl " + title +
                   " kann nicht zum kopieren von Rollen in eine geöffnete und verwendete datei "
                   "verwendet werden." +
                   kCr + kCr;
        case kFrench:
            return "Impossible d'utiliser la commande " + title +
                   " pour copier des rouleaux dans un fichier ouvert et en cours "
                   "d'utilisation." +
                   kCr + kCr;
        case kTurkish:
            return "Rulolari açik ve kullanimda olan bir dosyaya kopyalamak için " + title +
                   " komutunu kullanamazsiniz." + kCr + kCr;
        case kItalian:
            return "Non è possibile utilizzare il comando " + title +
                   " per copiare i roll in un file aperto e in uso." + kCr + kCr +
                   "Seleziona un altro nome di file o utilizza i comandi " + kQuote + "Copia" +
                   kQuote + " e " + kQuote + "Incolla" + kQuote + " per modificare il file aperto.";
        default:
            return {};
    }
}

std::string Lang(std::int32_t number) { return LangText(gs().Language, number, {}); }
// Message 8 takes its command name from MsgTitle, so a caller must set MsgTitle before asking for
// it.
std::string Dialog(int number) { return FileDialogText(gs().Language, number, gs().MsgTitle); }

void Show(const std::string& text, const std::string& title, std::int32_t help,
          std::int32_t options) {
    GameState& g = gs();
    g.MsgText = text;
    g.MsgTitle = title;
    // A help number of 0 leaves the MsgHelpId of an earlier message in place.
    if (help != 0) g.MsgHelpId = help;
    g.MsgOptions = options;
    ShowMessage(1);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    // With an error code nothing is thrown: a path that cannot be examined counts as not existing,
    // and so does a folder.
    return fs::exists(path, ec) && !fs::is_directory(path, ec);
}

// The overwrite question when the file exists: true to go on.
bool MayOverwrite(const std::string& path, const std::string& title, std::int32_t help,
                  std::int32_t options = MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion |
                                         MsgFlags::DefaultNo) {
    // No question is put for a new file, and MsgResult then keeps whatever it held before.
    if (!Exists(path)) return true;
    Show(DoubleAmpersands(path) + kCr + Dialog(5), title, help, options);
    // Every answer but Yes counts as no, so the file is only given up on an explicit Yes.
    return gs().MsgResult == static_cast<int>(MsgAnswer::Yes);
}

// A "may be new" row: the file need not exist.
void CheckMayBeNew(const std::string& path) {
    try {
        CheckFilename(path);
    } catch (const RunTimeError& e) {
        // Only a missing file is forgiven. Any other error goes on up to FileDialogOk, which
        // reports it and refuses the path.
        if (e.number() != ErrorNumber::FileNotFound) throw;
    }
}

void RemoveFile(const std::string& path) {
    std::error_code ec;
    // remove gives false without an error code when there was nothing to delete; that is accepted
    // here, and only a real failure throws.
    if (!fs::remove(path, ec) && ec) throw RunTimeError(ErrorNumber::PermissionDenied);
}

// Moves or copies a log to its new name; a log that does not exist yet is skipped.
void MoveOrCopy(const std::string& from, const std::string& to, bool move) {
    // The test for the same path matters for both ways: a log must not be replaced by a copy of
    // itself and then, on a move, be deleted.
    if (from.empty() || !Exists(from) || SamePath(from, to)) return;
    std::error_code ec;
    if (move) {
        // A rename can fail where a copy still works, for example between two file systems, so a
        // failure falls through to the copy below.
        fs::rename(from, to, ec);
        if (!ec) return;
    }
    FileReplacement copy(to, LinkAtTarget::Replace);  // a log is never written through a link
    copy.CopyFrom(from);
    copy.Commit();
    // The old log goes last, after Commit has returned, so an exception during the copy leaves it
    // where it was.
    if (move) fs::remove(from, ec);
}

bool IsSessionsLog(const std::string& path) {
    const std::vector<unsigned char> head = ReadFileBytes(path, kRecordSize);
    NameRecord record;
    // The copy has no bound of its own and relies on the bytes read fitting into the record. A
    // shorter file leaves the rest of the record as NameRecord set it up; the marker is then
    // looked for in the whole text.
    std::copy(head.begin(), head.end(), record.bytes.begin());
    return record.RawText().find("Data Format 5.0") != std::string::npos;
}

const std::string kBadRollFile =
    "is either from an earlier version, has been corrupted, or is not a true Kestrova dice "
    "roll file.";

// One row of the operations table; returns the outcome.
FileDialogOutcome RunRow(const std::string& op, const std::string& path) {
    // The rows share one order: check the path, refuse an unsuitable file, ask about overwriting,
    // and only then change a file or the game state. Leaving early by Refused or Declined
    // therefore leaves both as they were. The operation's text must match a row exactly, capitals
    // included.
    GameState& g = gs();
    const auto accept = FileDialogOutcome::Accepted;
    const auto refuse = FileDialogOutcome::Refused;
    const auto decline = FileDialogOutcome::Declined;

    if (op == "Open session file" || op == "Open auto-bet file" ||
        op == "Paste from auto-bet file" || op == "Select auto-bet file for hot-key") {
        CheckFilename(path);
        return accept;
    }
    if (op == "Save session file as") {
        // The path is tried before the question, so the user is not asked about overwriting a file
        // that cannot be opened at all.
        CheckMayBeNew(path);
        if (!MayOverwrite(path, Lang(140), 105)) return decline;
        // Only the name changes in this row; no session is written here.
        g.GameFileName = path;
        return accept;
    }
    if (op == "Open pop-up roll file") {
        CheckMayBeNew(path);
        return accept;
    }
    if (op == "Save auto-bet file as") {
        CheckMayBeNew(path);
        return MayOverwrite(path, Lang(147), 600) ? accept : decline;
    }
    if (op == "Copy auto-bets to file" || op == "Copy to auto-bet file") {
        CheckMayBeNew(path);
        return MayOverwrite(path, Lang(146), 600) ? accept : decline;
    }
    if (op == "Open sessions log") {
        CheckFilename(path);
        // Tested before the name is stored, so a file without the format marker never becomes the
        // player's log through this row.
        if (!IsSessionsLog(path)) {
            Show(DoubleAmpersands(path) + kCr +
                     "is either from an older version, has been corrupted, or is not a true "
                     "Kestrova Sessions Log.",
                 Lang(55), 105, MsgFlags::OK | MsgFlags::IconStop);
            return refuse;
        }
        g.SessionsLogFileName(g.SessionsPlayer) = path;
        return accept;
    }
    if (op == "Save sessions log as" || op == "Rename sessions log") {
        const bool rename = op == "Rename sessions log";
        // Renaming works on the selected player and saving on the player of the sessions log. A
        // seat outside the table falls back to 0, as the number is used to pick a stored name.
        std::int32_t seat = rename ? g.SelectedPlayer : g.SessionsPlayer;
        if (seat < 0 || seat >= kSeats) seat = 0;
        // A reference into the game state: the assignment at the end of this row changes the
        // stored name itself, and until then it still gives the source of the move or copy.
        std::string& log = g.SessionsLogFileName(seat);
        CheckMayBeNew(path);
        if (!MayOverwrite(path, "Save Sessions Log As", 105)) return decline;
        // Clears the way for the new file, except when the chosen path is the log itself; deleting
        // that would lose the log.
        if (Exists(path) && !SamePath(path, log)) RemoveFile(path);
        // Renaming moves the log, while saving under a new name leaves the old file beside the
        // copy.
        MoveOrCopy(log, path, rename);
        log = path;
        return accept;
    }
    if (op == "Open events log") {
        CheckFilename(path);
        if (EventsLogIndexInTheWay(path)) {
            Show(EventsLogIndexInTheWayText(path), Lang(55), 105,
                 MsgFlags::OK | MsgFlags::IconStop);
            return refuse;
        }
        // The flush has to run while EventsLogFileName still names the old log.
        FlushEventsLog();
        g.EventsLogFileName = path;
        return accept;
    }
    if (op == "Save events log as") {
        CheckMayBeNew(path);
        // This comes before the overwrite question and the flush, so a refusal leaves the current
        // log in use under its old name.
        if (EventsLogIndexInTheWay(path)) {
            Show(EventsLogIndexInTheWayText(path), "Save Events Log As", 105,
                 MsgFlags::OK | MsgFlags::IconStop);
            return refuse;
        }
        if (!MayOverwrite(path, "Save Events Log As", 105)) return decline;
        FlushEventsLog();
        // The log is flushed and closed before its file is deleted, moved or renamed underneath
        // it. The new name is stored last, because the move still needs the old one as its source.
        CallHook(hooks().CloseEventsLog);
        if (Exists(path) && !SamePath(path, g.EventsLogFileName)) RemoveFile(path);
        // Unlike the sessions log, saving here moves the file, so nothing stays under the old
        // name. Without an old file only the stored name changes.
        MoveOrCopy(g.EventsLogFileName, path, true);
        g.EventsLogFileName = path;
        return accept;
    }
    if (op == "Open probability file") {
        CheckFilename(path);
        // No message is shown by this row when loading gives false; the dialog just gets a
        // refusal.
        return LoadProbabilityFile(path) ? accept : refuse;
    }
    if (op == "Save probability file as") {
        CheckMayBeNew(path);
        if (!MayOverwrite(path, Lang(148), 600)) return decline;
        SaveProbabilityFile(path);
        return accept;
    }
    if (op == "New/open dice roll file") {
        CheckMayBeNew(path);
        // The open dice roll file stays open until the chosen one is accepted.
        if (!MayOpenAsDiceRollFile(path)) {
            Show(path + kCr + Dialog(6), Lang(55), 210, MsgFlags::OK | MsgFlags::IconStop);
            return refuse;
        }
        return accept;
    }
    if (op == "Copy to dice roll file") {
        // Letter case is ignored, so the open file is also recognised when its name is typed with
        // other capitals. The test precedes the overwrite question, as no answer could make this
        // copy possible.
        if (!g.DiceRollFileName.empty() && SamePathIgnoringCase(path, g.DiceRollFileName)) {
            // Must be set before Dialog(8) is evaluated in the next line, because the message
            // names the command by MsgTitle.
            g.MsgTitle = Dialog(7);
            Show(Dialog(8), g.MsgTitle, 210, MsgFlags::OK | MsgFlags::IconStop);
            return refuse;
        }
        CheckMayBeNew(path);
        if (!MayOverwrite(path, Dialog(7), 210, 0x4002406)) return decline;
        CopyRollsToFile(path);  // replaces the old file once the new one is whole
        return accept;
    }
    if (op == "Copy dice rolls to text file") {
        CheckMayBeNew(path);
        if (Exists(path) && !g.DiceRollFileName.empty() &&
            SamePathIgnoringCase(path, g.DiceRollFileName)) {
            Show("Can't use the " + kQuote + "Copy To Text File" + kQuote +
                     " command to copy rolls to a file that's open and in use." + kCr + kCr +
                     "Please select another file name or use the " + kQuote + "Copy" + kQuote +
                     " and " + kQuote + "Paste" + kQuote + " commands to modify the open file.",
                 "Copy Dice Rolls To Text File", 210, MsgFlags::OK | MsgFlags::IconStop);
            return refuse;
        }
        if (!MayOverwrite(path, "Copy Dice Rolls To Text File", 600)) return decline;
        CopyDiceRollsToTextFile(path);
        return accept;
    }
    if (op == "Paste from dice roll file") {
        CheckFilename(path);
        // Checked as a whole first, so that no rolls are pasted from a file that fails the check.
        if (!CheckDiceRollFile(path)) {
            Show(path + kCr + kBadRollFile, Lang(55), 210, MsgFlags::OK | MsgFlags::IconStop);
            return refuse;
        }
        PasteRollsFromFile(path);
        return accept;
    }
    if (op == "Paste from ascii/text file") {
        CheckFilename(path);
        PasteRollsFromTextFile(path);
        return accept;
    }
    return accept;  // an operation of no row: the path as built
}

}  // namespace

std::string FileDialogText(LanguageId language, int number, const std::string& msgTitle) {
    // An unknown language gives an empty text here, whereas FileDialogCaptionsFor falls back to
    // English. The check also protects the index into the table.
    if (!IsLanguageId(language)) return {};
    const DialogTexts& t = kTexts[language];
    switch (number) {
        case 1:
            return t.t1;
        case 2:
            return t.t2;
        case 3:
            // The two parts are separated by an empty line: "File not found.", two returns, "Check
            // path and file name."
            return std::string(t.notFound) + kCr + kCr + t.advice3;
        case 4:
            return std::string(t.deviceError) + kCr + kCr + t.advice4;
        case 5:
            return std::string(t.exists) + kCr + kCr + t.overwrite;
        case 6:
            return t.t6;
        case 7:
            return t.t7;
        case 8:
            return Message8(language, msgTitle);
        default:
            return {};
    }
}

FileDialogCaptions FileDialogCaptionsFor(LanguageId language) {
    static const FileDialogCaptions kCaptions[kLanguageCount] = {
        {"&Folder", "&Drive", "File &name", "List files of &type", "&OK", "&Help", "&Cancel"},
        {"&Carpeta", "&Disco", "&Nombre de archivo", "Lista de archivos de &tipo", "&OK", "&Ayuda",
         "Canc&elar"},
        {"&Ordner", "&Laufwerk", "&Dateiname", "Listen Dateien vom &Typ", "&OK", "&Hilfe",
         "&Abbrechen"},
        {"&Dossier", "D&isque", "&Nom du fichier", "Liste des fichiers de &type", "&OK", "&Aide",
         "A&nnuler"},
        {"&Klasör", "&Disk", "Dosya &adi", "Dosya türü &listesi", "&Tamam", "&Yardim", "&Iptal"},
        {"&Cartella", "&Disco", "&Nome del file", "&Elenca i file di tipo", "&OK", "&Aiuto",
         "Ann&ulla"},
    };
    return kCaptions[IsLanguageId(language) ? language : kEnglish];
}

std::string FilterPattern(std::string_view entry) {
    if (entry.empty()) return {};
    const std::size_t open = entry.find('(');
    // Takes what stands between the parentheses: "Rolls (*.rol)" gives "*.rol". The last character
    // is dropped without a look at it, so an entry has to end with its closing parenthesis.
    const std::size_t start = open == std::string_view::npos ? 0 : open + 1;
    const std::size_t end = entry.size() - 1;
    return start < end ? std::string(entry.substr(start, end - start)) : std::string();
}

std::string DefaultExtensionOf(std::string_view entry) {
    if (entry.empty()) return {};
    const std::size_t open = entry.find('(');
    // Starts one character later than FilterPattern to skip the star as well: "Rolls (*.rol)"
    // gives ".rol". This fits an entry with a single mask that begins with a star.
    const std::size_t start = open == std::string_view::npos ? 1 : open + 2;
    const std::size_t end = entry.size() - 1;
    return start < end ? std::string(entry.substr(start, end - start)) : std::string();
}

namespace {

bool Wildcard(std::string_view name, std::string_view mask) {
    // Folds only the letters A to Z; accented letters must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    std::size_t n = 0, m = 0, starM = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || lower(mask[m]) == lower(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            // Remembers the latest star and lets it stand for nothing at first. Going back to the
            // latest star is enough, since an earlier one could only take characters that this one
            // can take too.
            starM = m++;
            starN = n;
        } else if (starM != std::string_view::npos) {
            m = starM + 1;
            // On a mismatch the star takes one more character and the rest of the mask is tried
            // again. With "ab.rol" and "*.rol" the star grows over "a" and "b" until the points
            // meet.
            n = ++starN;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    // Only stars may be left over when the name ends: "a" fits "a*" but not "a?".
    return m == mask.size();
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    std::size_t start = 0;
    // The mask after the last semicolon is handled with end at the pattern's size, and start then
    // steps past it and ends the loop. Empty masks are skipped, so an empty pattern matches no
    // name.
    while (start <= pattern.size()) {
        const std::size_t end = std::min(pattern.find(';', start), pattern.size());
        std::string mask = Trim(pattern.substr(start, end - start));
        if (mask == "*.*") mask = "*";  // every file, with or without a point
        if (!mask.empty() && Wildcard(name, mask)) return true;
        start = end + 1;
    }
    return false;
}

std::string FolderWithSlash(std::string folder) {
    // An empty folder becomes "/", the root.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string BuildDialogPath(std::string_view nameBox, const std::string& folder,
                            const std::string& defaultExtension) {
    std::string path = Trim(nameBox);
    // A name with a slash anywhere is taken as typed and the folder is left out, even for a
    // relative path such as "old/rolls".
    if (path.find('/') == std::string::npos) path = FolderWithSlash(folder) + path;
    std::string copy = path;
    // Only the last part of the path is searched for a point, so one in a folder's name does not
    // count: "/a.b/rolls" with ".rol" becomes "/a.b/rolls.rol".
    if (FileNameFromPath(copy).find('.') == std::string::npos) path += defaultExtension;
    return path;
}

// Gives a pointer into the game state, so a caller can both read and replace the folder. It is
// null for a kind that has none, and must be tested before use.
std::string* RememberedFolder(const std::string& kind) {
    GameState& g = gs();
    if (kind == "Session file") return &g.GameFileFolder;
    if (kind == "Auto-bet file") return &g.AutoBetFileFolder;
    if (kind == "Roll file") return &g.RollFileFolder;
    if (kind == "Prob file") return &g.ProbFileFolder;
    if (kind == "Sessions log file") return &g.SessionsLogFolder;
    if (kind == "Events log file") return &g.EventsLogFolder;
    return nullptr;
}

// The opened file is not kept: the call matters only for the error it raises when the path cannot
// be read.
void CheckFilename(const std::string& path) {
    // A pipe or a device is refused without waiting on it, like a folder.
    OpenFileForReading(path);
}

FileDialogOutcome FileDialogOk(const std::string& operation, std::string_view nameBox,
                               const std::string& folder, const std::string& defaultExtension) {
    GameState& g = gs();
    // Holds the bare trimmed name for the moment, because the full path built below is never empty
    // and could not show that nothing was typed.
    g.FileDialogPath = Trim(nameBox);
    if (g.FileDialogPath.empty()) {
        Show(Dialog(1), Dialog(2), 0, MsgFlags::OK | MsgFlags::IconStop);
        return FileDialogOutcome::Refused;
    }
    g.FileDialogPath = BuildDialogPath(nameBox, folder, defaultExtension);
    FileDialogOutcome outcome = FileDialogOutcome::Refused;
    try {
        outcome = RunRow(operation, g.FileDialogPath);
    } catch (const RunTimeError& e) {
        RecordError(e, "Form File Command OK");
        Show(Dialog(e.number() == ErrorNumber::FileNotFound ? 3 : 4), "Error", 0,
             MsgFlags::OK | MsgFlags::IconStop | MsgFlags::Centred);
        return FileDialogOutcome::Refused;
    } catch (const std::exception& e) {
        RecordError(e, "Form File Command OK");
        Show(Dialog(4), "Error", 0, MsgFlags::OK | MsgFlags::IconStop | MsgFlags::Centred);
        return FileDialogOutcome::Refused;
    }
    // Set after the row has run, since an overwrite question in the row leaves its own answer in
    // MsgResult.
    if (outcome == FileDialogOutcome::Accepted) g.MsgResult = 1;
    return outcome;
}

bool FileDialogDeleteFile(const std::string& folder, const std::string& fileName) {
    GameState& g = gs();
    Show("Are you sure you want to delete:" + kCr + DoubleAmpersands(fileName), "Delete File", 105,
         MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultNo);
    if (g.MsgResult != static_cast<int>(MsgAnswer::Yes)) return false;
    const std::string path = FolderWithSlash(folder) + fileName;
    const std::string& kind = g.FileDialogKind;
    // The open roll file is closed and its name cleared before the file is removed. Each branch
    // applies only when the dialog's kind and the path both match, so deleting some other file
    // changes no names.
    if (kind == "Roll file" && !g.DiceRollFileName.empty() && SamePath(path, g.DiceRollFileName)) {
        CloseDiceRollFile();
        CloseDiceRollFileCommand();
        g.DiceRollFileName.clear();
    } else if (kind == "Auto-bet file" && g.AutoBetEditPlayer >= 0 &&
               g.AutoBetEditPlayer < kSeats && !g.AutoBetFileName(g.AutoBetEditPlayer).empty() &&
               SamePath(path, g.AutoBetFileName(g.AutoBetEditPlayer))) {
        g.AutoBetFileName(g.AutoBetEditPlayer).clear();
        // The auto-bets no longer have a file behind them, so they are marked as modified.
        g.AutoBetModified(g.AutoBetEditPlayer) = -1;
        CallHook(fileDialogSeams().AutoBetFileDeleted);
    } else if (kind == "Prob file" && !g.ProbFileName.empty() && SamePath(path, g.ProbFileName)) {
        g.ProbFileName.clear();
        g.ProbChanged = -1;
    } else if (kind == "Sessions log file" && g.SessionsPlayer >= 0 && g.SessionsPlayer < kSeats &&
               !g.SessionsLogFileName(g.SessionsPlayer).empty() &&
               SamePath(path, g.SessionsLogFileName(g.SessionsPlayer))) {
        // A sessions log name is replaced, not cleared: the player goes back to the path made from
        // the program folder and the player's name.
        g.SessionsLogFileName(g.SessionsPlayer) =
            SessionsLogPath(g.ProgramFolder, g.PlayerNames(g.SessionsPlayer));
        CallHook(fileDialogSeams().UpdateSessionsLog, true);
    }
    std::error_code ec;
    // Stricter than RemoveFile: remove also gives false when no file was there, and that too is
    // reported as not deleted.
    if (!fs::remove(path, ec) || ec) {
        Show(DoubleAmpersands(path) + kCr + kCr + "could not be deleted.", "Delete File", 105,
             MsgFlags::OK | MsgFlags::IconStop);
        return false;
    }
    return true;
}

FileDialogSeams& fileDialogSeams() {
    // One shared instance, created on the first call; the references handed out stay valid, so a
    // window can fill in its hooks once.
    static FileDialogSeams seams;
    return seams;
}

}  // namespace kv
