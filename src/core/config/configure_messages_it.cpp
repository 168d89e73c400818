/*
 * Picks the Italian wording of a configuration message by its number in one switch. Plain messages
 * go straight back to the caller, while those with a title pass through Titled, which changes
 * MsgTitle as a side effect and hands the text on. Inserted values are read while the sentence is
 * being built, so the state behind them has to be set before the call. Some sentences stop at a
 * trailing space and hold no figure of their own.
 */
#include "config/configure_messages_lang.h"

namespace kv {

// The text is put together anew on each call, so a string fetched earlier keeps the values that
// were current then. A message without a title leaves MsgTitle as it was, and so does a number
// without a case.
std::string ItalianConfigureMessage(int number) {
    switch (number) {
        case 1:
            return "Dadi Percentuali";
        case 2:
            return "Dadi Forma Libera";
        case 4:
            return "I valori delle chèques devono essere maggiori di zero.";
        case 5:
            // Neighbouring literals are joined with nothing between them, so a piece that ends
            // inside a sentence has to keep its closing space; without it "valore" and "più" would
            // run together.
            return "Le chèques devono essere elencate in ordine crescente, con la chèque di valore "
                   "più basso "
                   "nella posizione più a sinistra.";
        case 6:
            return "Tutte le chèques devono essere divisibili esattamente per la chèque più "
                   "piccola.";
        case 8:
            // Stops at "di " without an amount. A caller that wants one shown has to append it,
            // and the trailing space keeps it apart from the sentence. Messages 9, 10, 11 and 25
            // end open in the same way.
            return "La scommessa minima non può essere inferiore al taglio di chèque più piccolo "
                   "di ";
        case 9:
            return "La scommessa minima deve essere un multiplo del taglio di chèque più piccolo, "
                   "come ";
        case 10:
            return "La scommessa prop minima non può essere inferiore al taglio di chèque più "
                   "piccolo di ";
        case 11:
            return "La scommessa prop minima deve essere un multiplo del taglio di chèque più "
                   "piccolo, come ";
        case 12:
            return "La scommessa massima deve essere maggiore o uguale alla scommessa minima.";
        case 14:
            // Inserted() returns a std::string, which is what lets + join the literals on either
            // side. An inserted value of "Hard 8" gives "Il pagamento su Hard 8 deve essere
            // positivo."
            return "Il pagamento su " + Inserted() + " deve essere positivo.";
        case 15:
            return "I pagamenti su " + Inserted() + " devono essere positivi.";
        case 17:
            return "Almeno uno dei pagamenti della scommessa " + Inserted() +
                   " deve essere positivo.";
        case 21:
            return "Lavorando sul Vieni-Fuori Rotolo";
        case 22:
            return "Hai cambiato lo standard della casa per le scommesse attive al lancio di "
                   "uscita.\r\r"
                   "I nuovi giocatori riceveranno il nuovo standard della casa quando entrano, ma "
                   "i giocatori "
                   "già presenti manterranno le loro impostazioni personali, a meno che non le "
                   "cambi nella "
                   "schermata Auto-play (in qualsiasi momento) o qui ora.\r\r"
                   "Vuoi adeguare ora le impostazioni di qualcuno dei giocatori presenti al nuovo "
                   "standard?";
        case 24:
            return "Il tasso di rotazione simulata deve essere maggiore di zero.";
        case 25:
            return "Il massimo simulato " + Inserted() + " il tasso è ";
        case 26:
            return Titled("Giocatori Mancanti",
                          "Devi aggiungere uno o più giocatori prima di poter impostare i "
                          "parametri del bankroll."
                          "\r\rPer aggiungere un giocatore torna al tavolo principale e fai clic "
                          "sul menu Giocatori.");
        case 29:
            return Titled("Rimuovi le Scommesse",
                          "Ci sono una o più scommesse prop speciali che verranno rimosse se "
                          "continui con questa "
                          "operazione.\r\rVuoi continuare?");
        case 30:
            // Inserted() is part of an argument, so it is evaluated before Titled runs and the
            // value is read before the title is stored.
            return Titled(
                "Rimuovi le Scommesse",
                "Non puoi deselezionare ora le scommesse prop speciali perché ci sono puntate su " +
                    Inserted() +
                    ", una scommessa a contratto che non può essere rimossa finché non si "
                    "risolve.");
        case 31:
            return "Non puoi cambiare questa impostazione ora perché uno o più giocatori non hanno "
                   "abbastanza "
                   "bankroll per pagare il vigorish anticipato che sarebbe richiesto.\r\r"
                   "Puoi rimediare in uno o più di questi modi:\r\r"
                   " -- Preleva denaro dal bancomat\r"
                   " -- Riduci l'importo delle scommesse in corso\r"
                   " -- Seleziona \"Consenti bankroll negativo\"";
        case 33:
            return Titled("Salvare Probabilità?",
                          "Queste probabilità non sono state salvate.\r\rVuoi salvarle ora?");
        case 34:
            return "senza titolo";
        case 35:
            return "Apri File Probabilità";
        case 36:
            return "Si è verificato un errore che impedisce la stampa.";
        case 37:
            return Titled(
                "Ripristina Denominazioni Predefinite",
                "Vuoi ripristinare tutte le chèques ai loro valori originali di Kestrova?");
        case 38:
            return Titled(
                "Ripristina Pagamenti Predefiniti",
                "Vuoi ripristinare tutti i pagamenti ai loro valori originali di Kestrova?");
        case 40:
            // The number comes from RngNumber() here but from MsgText in message 42, so only
            // message 42 needs the caller to put the number into MsgText first.
            return Titled("Generatore di Numeri Casuali",
                          "L'RNG #" + RngNumber() + " è stato ora seminato.");
        case 42:
            return Titled("Generatore di Numeri Casuali",
                          "Sfortunatamente, RNG #" + Inserted() + " non è al momento disponibile.");
        case 157:
            return "Attivo";
        case 158:
            return "Non attivo";
        default:
            return {};
    }
}

}  // namespace kv
