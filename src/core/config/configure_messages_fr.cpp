/*
 * Supplies the French texts, one switch from number to sentence, with a shared opening sentence
 * kept in a function of its own. Names and numbers come in through common helpers that read the
 * game state during the call, so that state has to be set first. Titled also overwrites MsgTitle,
 * so a title should be read before the next titled message is fetched.
 */
#include "config/configure_messages_lang.h"

namespace kv {
namespace {

// Opening sentence of both 27 and 28, so a change here shows in both. It ends with the full stop
// and no line break; each of the two adds its own blank line and options.
std::string NegativeBankroll() {
    return "Vous ne pouvez pas décocher cette case car " + ConfigurePlayerName() +
           " a actuellement une bankroll négative.";
}

}  // namespace

// Returns a new string on each call, so a caller can append a value to it without changing later
// messages. A number without a case gives an empty string and leaves MsgTitle alone.
std::string FrenchConfigureMessage(int number) {
    switch (number) {
        case 1:
            return "Pourcentage Dés";
        case 2:
            return "Forme Libre Dés";
        case 4:
            return "Les valeurs des chèques doivent être supérieures à zéro.";
        case 5:
            return "Les chèques doivent être classés par ordre croissant, le chèque de plus faible "
                   "valeur "
                   "tout à gauche.";
        case 6:
            return "Tous les chèques doivent être divisibles exactement par le plus petit chèque.";
        // One sentence serves 8 to 11, for the ordinary and the prop minimum alike. The short last
        // piece "de " keeps its space so that the check value can follow.
        case 8:
        case 9:
        case 10:
        case 11:
            return "La mise minimale ne peut pas être inférieure à la plus petite valeur de chèque "
                   "de ";
        case 12:
            return "La mise maximale doit être supérieure ou égale à la mise minimale.";
        case 14:
            return "Le gain sur " + Inserted() + " doit être positif.";
        case 15:
            return "Les gains sur " + Inserted() + " doivent être positifs.";
        case 16:
            return "Une perte sur le pari " + Inserted() + " ne peut pas dépasser la mise.";
        case 17:
            return "Au moins un des gains du pari " + Inserted() + " doit être positif.";
        // Uses bet name 93 through FireName(), so MsgText plays no part here.
        case 18:
            return "La mise maximale " + FireName() +
                   " ne peut pas être inférieure à la mise prop minimale.";
        case 19:
            return "Selon les gains choisis, la mise maximale " + Inserted() + " est de ";
        // "C'est" refers to the amount that completes 19, so this text makes sense only after it.
        // The final "sur " waits for the payoffs to be raised.
        case 20:
            return "C'est moins que la mise prop minimale et doit être corrigé.\r\r"
                   "Veuillez faire une ou plusieurs des choses suivantes :\r\r"
                   "-- baisser la mise prop minimale\r"
                   "-- augmenter le gain prop maximal\r"
                   "-- augmenter la mise maximale, ou\r"
                   "-- augmenter les gains individuels sur ";
        case 21:
            return "Travailler sur le Rouleau de Come-out";
        case 22:
            return "Vous avez changé le standard de la maison pour les paris actifs au "
                   "come-out.\r\r"
                   "Les nouveaux joueurs recevront le nouveau standard à leur arrivée, mais les "
                   "joueurs déjà "
                   "présents gardent leurs réglages personnels, sauf si vous les changez dans "
                   "l'écran "
                   "Auto-play (à tout moment) ou ici maintenant.\r\r"
                   "Voulez-vous aligner maintenant les réglages de joueurs présents sur le nouveau "
                   "standard ?";
        // French typography puts a space before a question mark or a colon, so the one in "maison
        // ?" is part of the text. MsgText must hold the player's name.
        case 23:
            return "Voulez-vous aligner les réglages de " + Inserted() +
                   " sur le standard de la maison ?";
        case 24:
            return "Le taux de roulement simulé doit être supérieur à zéro.";
        // The inserted name stands after the adjective and the rate is added at the end: with
        // MsgText "Field" the text is "Le taux maximal simulé Field est de ".
        case 25:
            return "Le taux maximal simulé " + Inserted() + " est de ";
        case 26:
            return Titled("Joueurs Manquants",
                          "Vous devez ajouter un ou plusieurs joueurs avant de pouvoir régler la "
                          "bankroll.\r\r"
                          "Pour ajouter un joueur, revenez à la table principale et cliquez sur le "
                          "menu Joueurs.");
        case 27:
            // The options begin with two CRs because NegativeBankroll() ends without a line break;
            // dropping them would run the list into the sentence.
            return Titled("Bankroll", NegativeBankroll() +
                                          "\r\rQuelques options :\r\r"
                                          " -- Gagner plus d'argent\r"
                                          " -- Retirer de l'argent au distributeur\r"
                                          " -- Commencer une nouvelle session");
        case 28:
            // Has the same title and opening as 27, and one option more at the head of the list,
            // about lowering the current bets.
            return Titled("Bankroll", NegativeBankroll() +
                                          "\r\rQuelques options :\r\r"
                                          " -- Réduire le montant des paris en cours\r"
                                          " -- Gagner plus d'argent\r"
                                          " -- Retirer de l'argent au distributeur\r"
                                          " -- Commencer une nouvelle session");
        case 29:
            return Titled("Supprimer les Paris",
                          "Il y a actuellement un ou plusieurs paris prop spéciaux qui seront "
                          "supprimés si vous "
                          "continuez.\r\rVoulez-vous continuer ?");
        case 30:
            // MsgText must name the contract bet, which stands between "sur " and the comma; an
            // empty one would leave "sur ," in the sentence.
            return Titled(
                "Supprimer les Paris",
                "Vous ne pouvez pas décocher les paris prop spéciaux maintenant car il y a des "
                "mises sur " +
                    Inserted() +
                    ", un pari contractuel qui ne peut pas être retiré avant sa décision.");
        case 31:
            // The apostrophe in "n’ont" is the typographic one, which takes three bytes in UTF-8,
            // so the byte length of this text is larger than its character count.
            return "Vous ne pouvez pas changer ce réglage maintenant car un ou plusieurs joueurs "
                   "n’ont pas assez "
                   "de bankroll pour payer la vig supplémentaire exigée d'avance.\r\r"
                   "Vous pouvez y remédier ainsi :\r\r"
                   " -- Retirer de l'argent au distributeur\r"
                   " -- Réduire le montant des paris en cours\r"
                   " -- Cocher \"Autoriser une bankroll négative\"";
        case 33:
            // Asks a question, as 22, 23, 29, 37 and 38 do, so the caller has to offer a choice
            // and not just a confirmation.
            return Titled("Enregistrer probabilités?",
                          "Ces probabilités n'ont pas été enregistrées.\r\rVoulez-vous les "
                          "enregistrer maintenant ?");
        case 34:
            return "sans titre";
        case 35:
            return "Fichier de Probabilité Ouvert";
        case 36:
            return "Une erreur s'est produite qui empêche l'impression.";
        case 37:
            return Titled(
                "Restaurer Dénominations par Défaut",
                "Voulez-vous rétablir tous les chèques à leurs valeurs Kestrova d'origine ?");
        case 38:
            return Titled(
                "Restaurer Paiements par Défaut",
                "Voulez-vous rétablir tous les gains à leurs valeurs Kestrova d'origine ?");
        case 40:
            // The number is that of the generator in use, read from RngType during the call; 42
            // takes it from MsgText.
            return Titled("Générateur de Nombres Aléatoires",
                          "Le RNG n ° " + RngNumber() + " a maintenant été semé.");
        case 42:
            return Titled(
                "Générateur de Nombres Aléatoires",
                "Malheureusement, RNG #" + Inserted() + " est actuellement indisponible.");
        // Single words without a title, so fetching them leaves the MsgTitle of an earlier message
        // in place.
        case 157:
            return "Actif";
        case 158:
            return "Inactif";
        default:
            return {};
    }
}

}  // namespace kv
