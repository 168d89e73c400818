/*
 * Builds the Spanish texts and also defines the small helpers through which the German and French
 * tables reach the game state. The helpers read the state at the moment of the call: the inserted
 * text, a bet name, a player's name and the generator number. SpanishConfigureMessage joins them
 * into fixed sentences, so the caller has to set MsgText or ConfigurePlayer first. Titled messages
 * leave their title in MsgTitle, and the others do not touch it.
 */
#include "config/configure_messages_lang.h"

#include "state/game_state.h"

namespace kv {

// Couples a title with its text in one expression, so a case cannot return the one without setting
// the other. Like the helpers below it has external linkage, because other language files call it;
// moving it into an unnamed namespace would break their link.
std::string Titled(const char* title, std::string text) {
    gs().MsgTitle = title;
    return text;
}
// Returns a copy, so a later change to MsgText does not alter a message already built. An empty
// MsgText just leaves a gap in the sentence.
std::string Inserted() { return gs().MsgText; }
// This index must match the one in English message 18, so that message 18 names the same bet in
// each language.
std::string FireName() { return gs().BetNames(93); }
// An invalid ConfigurePlayer gives name entry 0, the same fallback that the English messages 27
// and 28 use.
std::string ConfigurePlayerName() {
    const int seat = gs().ConfigurePlayer;
    return gs().PlayerNames(ValidSeat(seat) ? seat : 0);
}
// With RngType 2, message 40 says "RNG #2".
std::string RngNumber() { return std::to_string(gs().RngType); }

// Covers the same numbers as the English table. A new message needs a case in each language
// function, because a missing one yields an empty text and not the English one.
std::string SpanishConfigureMessage(int number) {
    switch (number) {
        case 1:
            return "Porcentaje Dados";
        case 2:
            return "Forma Libre Dados";
        case 4:
            return "Los valores de los cheques deben ser mayores que cero.";
        case 5:
            return "Los cheques deben estar en orden ascendente, con el cheque de menor valor en "
                   "la posición "
                   "de la izquierda.";
        case 6:
            return "Todos los cheques deben ser divisibles exactamente por el cheque más pequeño.";
        // 8 and 9 share one text and 10 and 11 another: the wording separates the ordinary minimum
        // from the prop minimum. Both end in "de " so that the check value can follow.
        case 8:
        case 9:
            return "La apuesta mínima no puede ser inferior a la denominación de cheque más "
                   "pequeña de ";
        case 10:
        case 11:
            return "La apuesta prop mínima no puede ser inferior a la denominación de cheque más "
                   "pequeña de ";
        case 12:
            return "La apuesta máxima debe ser mayor o igual que la apuesta mínima.";
        case 14:
            return "El pago de " + Inserted() + " debe ser positivo.";
        case 15:
            return "Los pagos de " + Inserted() + " deben ser positivos.";
        case 16:
            return "Cualquier pérdida en la apuesta " + Inserted() +
                   " no puede superar la cantidad apostada.";
        case 17:
            return "Al menos uno de los pagos de la apuesta " + Inserted() + " debe ser positivo.";
        case 18:
            return "La apuesta máxima de " + FireName() +
                   " no puede ser inferior a la apuesta prop mínima.";
        case 19:
            return "Según los pagos seleccionados, la apuesta máxima de " + Inserted() + " es ";
        // "Esto" points back to the amount that completes 19. The last option closes with "de ",
        // so it has to stay last for the payoffs concerned to follow it.
        case 20:
            return "Esto es menos que la apuesta prop mínima y debe ajustarse.\r\r"
                   "Haga una o más de las siguientes cosas:\r\r"
                   "-- bajar la apuesta prop mínima\r"
                   "-- subir el pago máximo de apuesta prop\r"
                   "-- subir la apuesta máxima, o\r"
                   "-- subir los pagos individuales de ";
        case 21:
            return "Trabajar en el rodillo de Come-out";
        case 22:
            // The literals are joined without a separator, so each piece brings its own space;
            // without it "jugadores " and "presentes" would run together.
            return "Ha cambiado el estándar de la casa para las apuestas que trabajan en el tiro "
                   "de salida.\r\r"
                   "Los jugadores nuevos tomarán el nuevo estándar de la casa al comprar, pero los "
                   "jugadores "
                   "presentes conservarán sus ajustes personales a menos que los cambie en la "
                   "pantalla de "
                   "Auto-juego (en cualquier momento) o aquí ahora.\r\r"
                   "¿Desea que los ajustes de alguno de los jugadores presentes coincidan ahora "
                   "con el nuevo "
                   "estándar de la casa?";
        // MsgText has to hold the player's name here, whereas 27 and 28 take it from
        // ConfigurePlayer.
        case 23:
            return "¿Desea que los ajustes de " + Inserted() +
                   " coincidan con el estándar de la casa?";
        case 24:
            return "La velocidad de rollo simulada debe ser mayor que cero.";
        case 25:
            return "La tasa máxima de " + Inserted() + " simulada es de ";
        case 26:
            return Titled("Jugadores Desaparecidos",
                          "Debe añadir uno o más jugadores antes de poder ajustar los parámetros "
                          "del bankroll."
                          "\r\rPara añadir un jugador vuelva a la mesa principal y haga clic en el "
                          "menú Jugadores.");
        case 27:
            return Titled("Bankroll", "No puede desmarcar esta casilla porque " +
                                          ConfigurePlayerName() +
                                          " tiene actualmente un bankroll negativo.\r\r"
                                          "Algunas opciones:\r\r"
                                          " -- Ganar algo más de dinero\r"
                                          " -- Retirar dinero del cajero\r"
                                          " -- Empezar una nueva sesión");
        case 28:
            // The name closes the first part of the sentence, and the next literal starts with a
            // space to keep the words apart. The list has one option more than 27, about lowering
            // the current bets.
            return Titled("Bankroll",
                          "No puede desmarcar esta casilla porque las apuestas actuales de " +
                              ConfigurePlayerName() +
                              " superan su bankroll actual.\r\r"
                              "Algunas opciones:\r\r"
                              " -- Reducir la cantidad de las apuestas actuales\r"
                              " -- Ganar algo más de dinero\r"
                              " -- Retirar dinero del cajero\r"
                              " -- Empezar una nueva sesión");
        case 29:
            return Titled(
                "Eliminar Apuestas",
                "Hay una o más apuestas prop especiales que se eliminarán si continúa con esta "
                "operación.\r\r¿Desea continuar?");
        // MsgText must name the contract bet; the comma after it opens the clause that explains
        // why the bet has to stay.
        case 30:
            return Titled("Eliminar Apuestas",
                          "No puede desmarcar las apuestas prop especiales ahora porque hay una o "
                          "más apuestas en " +
                              Inserted() +
                              ", que es una apuesta de contrato y no se puede retirar hasta que se "
                              "resuelva.");
        // Has no title of its own, unlike the refusals 27, 28 and 30, so MsgTitle keeps its
        // earlier value.
        case 31:
            return "No se le permite cambiar este ajuste ahora porque uno o más jugadores no "
                   "tienen bankroll "
                   "suficiente para pagar el vig adelantado que se requeriría.\r\r"
                   "Puede remediarlo haciendo una o más de las siguientes cosas:\r\r"
                   " -- Retirar dinero del cajero\r"
                   " -- Reducir la cantidad de las apuestas actuales\r"
                   " -- Marcar \"Permitir bankroll negativo\"";
        case 33:
            return Titled("¿Guardar Probabilidades?",
                          "Estas probabilidades no se han guardado.\r\r¿Desea guardarlas ahora?");
        case 34:
            return "sin título";
        case 35:
            return "Abrir Archivo de Probabilidad";
        case 36:
            return "Se ha producido un error que impide imprimir.";
        case 37:
            return Titled(
                "Restaurar Denominaciones Predeterminadas",
                "¿Desea restaurar todos los cheques a sus valores originales de Kestrova?");
        case 38:
            return Titled("Restaurar Pagos Predeterminados",
                          "¿Desea restaurar todos los pagos a sus valores originales de Kestrova?");
        // Takes the number from RngType, so the new generator must be stored there before this
        // text is fetched.
        case 40:
            return Titled("Generador de Números Aleatorios",
                          "RNG #" + RngNumber() + " ahora ha sido sembrado.");
        case 42:
            return Titled(
                "Generador de Números Aleatorios",
                "Desafortunadamente, RNG #" + Inserted() + " no está disponible actualmente.");
        // 157 and 158 are single words that keep the numbers of the English table, so a caller can
        // ask for them without knowing the language.
        case 157:
            return "Activo";
        case 158:
            return "Inactivo";
        default:
            return {};
    }
}

}  // namespace kv
