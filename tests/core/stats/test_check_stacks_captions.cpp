/*
 * Compares the texts that CheckStacksCaptionsFor returns with literal tables, one column for each
 * language number. Captions held in single fields are reached through a pointer to member, those
 * held in arrays through an index and a flag, so there are two tables and one loop over the
 * languages that walks both. Language numbers outside the range must give an empty result. The
 * shortcut texts for the font sizes depend on no language and are compared last.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "stats/check_stacks_captions.h"

namespace kv {
namespace {

// Every caption of the check stacks window in each of the six languages; no captions for
// a language outside 0 to 5.
TEST(CheckStacksCaptionTable, EveryCaptionInEveryLanguage) {
    // A row ties one field to its six expected texts. The item text only labels a failure, so that
    // the message names the menu item or label.
    struct Row {
        const char* item;
        // A pointer to member lets one loop read whichever field the row names. It fits members of
        // type std::string_view; a single element of an array member cannot be named this way.
        std::string_view CheckStacksCaptions::*field;
        int index;  // -1: a single text; else the element of the array field below
        // The position is the language number: 0 English, 1 Spanish, 2 German, 3 French, 4
        // Turkish, 5 Italian. A row with fewer than six texts still compiles and leaves the rest
        // empty, so a forgotten text shows up as a failed comparison, not as a build error.
        std::string_view texts[6];
    };
    using C = CheckStacksCaptions;
    // The comparison is exact, so the place of the "&" counts: "C&ut" and "Cu&t" differ. Accented
    // letters are compared byte by byte, so they must have the same encoding here as in the
    // captions. Where a language repeats the English text, as the last entry of mnuSetStacks does,
    // that very text is demanded.
    const Row rows[] = {
        {"window caption",
         &C::window,
         -1,
         {"CheckStacks", "Pilas de Cheques", "Scheckstapel", "Piles de Chèques", "Çek Yiginlari",
          "Pile di Assegni"}},
        {"mnuNew", &C::newWindow, -1, {"&New", "&Nuevo", "&Neu", "&Nouveau", "&Yeni", "&Nuovo"}},
        {"mnuEdit",
         &C::edit,
         -1,
         {"&Edit", "&Editar", "&Editieren", "&Modifier", "&Düzenle", "&Modificare"}},
        {"mnuCut", &C::cut, -1, {"C&ut", "C&ortar", "&Schnitt", "Co&uper", "K&esmek", "&Taglio"}},
        {"mnuCopy", &C::copy, -1, {"&Copy", "&Copiar", "&Kopie", "&Copie", "&Kopya", "&Copia"}},
        {"mnuPaste",
         &C::paste,
         -1,
         {"&Paste", "&Insertar", "&Einfügen", "&Insérer", "&Ekle", "&Incolla"}},
        {"mnuDelete",
         &C::del,
         -1,
         {"&Delete", "&Borrar", "&Löschen", "&Supprimer", "&Silmek", "&Elimina"}},
        {"mnuDeleteAll",
         &C::deleteAll,
         -1,
         {"Delete &All", "Borrar &todos", "&Alles löschen", "Supprimer &tout", "&Hepsini sil",
          "E&limina tutti"}},
        {"mnuDeleteAllValues",
         &C::deleteAllValues,
         -1,
         {"Delete all val&ues", "Borra todos los &valores", "Löschen alle &werte",
          "Supprimer toutes les &valeurs", "Tüm &degerleri sil", "Elimina tutti i &valori"}},
        {"mnuDeleteAllNames",
         &C::deleteAllNames,
         -1,
         {"Delete all &names", "Borrar todos los &nombres", "Löschen alle &namen",
          "Supprimer tous les &noms", "Tüm &isimleri sil", "Elimina tutti i &nomi"}},
        {"mnuOptions",
         &C::options,
         -1,
         {"&Options", "&Opciones", "&Optionen", "&Options", "&Seçenekleri", "&Opzioni"}},
        {"mnuDisplayZero",
         &C::displayZero,
         -1,
         {"Display &zero values", "Mostrar valores &cero", "&Nullwerte anzeigen",
          "&Afficher les valeurs nulles", "&Sifir degerlerini görüntüle",
          "Visualizza i valori &zero"}},
        {"mnuSetStacks",
         &C::setStacks,
         -1,
         {"&Set visible checkstacks", "&Establecer las pilas visibles de cheques",
          "Weisen Sie &sichtbare scheckstapel", "&Définir les piles de chèques visibles",
          "&Görünür çek yiginlari ayarla", "&Set visible checkstacks"}},
        {"mnuFont",
         &C::font,
         -1,
         {"&Font", "&Fuente", "&Schriftart", "&Fonte", "&Yazi tipi", "&Font"}},
        {"mnuFontItalic",
         &C::italic,
         -1,
         {"&Italic", "&Itálico", "K&ursiv", "&Italique", "&Italik", "&Corsivo"}},
        {"mnuFontBold",
         &C::bold,
         -1,
         {"&Bold", "&Negrita", "&Fettdruck", "&Hardi", "&Cesur", "&Grassetto"}},
        {"mnuPrint",
         &C::print,
         -1,
         {"&Print", "&Imprimir", "&Drucken", "&Imprimer", "&Baski", "&Stampare"}},
        {"mnuHelp", &C::help, -1, {"&Help", "&Ayuda", "&Hilfe", "&Aide", "&Yardim", "&Aiuto"}},
        {"lblValue", &C::value, -1, {"Value", "Valor", "Wert", "Valeur", "Deger", "Valore"}},
        {"lblName", &C::name, -1, {"Name", "Nombre", "Name", "Nom", "Isim", "Nome"}},
    };
    // Names an element by array and index, which the pointer to member in Row cannot do.
    struct ArrayRow {
        const char* item;
        int index;
        // Chooses the array that index refers to, since the same index occurs in both: 0 is
        // "&Smaller" in one and the explanatory sentence in the other.
        bool fontSize;  // the font-size items, else the rail panel's texts
        std::string_view texts[6];
    };
    // Indexes run from 0 to 2 for the font sizes and from 0 to 4 for the rail panel, where 0 is
    // the explanation and 1 to 4 label the four boxes. Neighbouring string literals join into one
    // text, so the blank at the end of a broken line belongs to the caption.
    const ArrayRow arrayRows[] = {
        {"mnuFontSize (0)",
         0,
         true,
         {"&Smaller", "Más &pequeño", "&Kleiner", "Plus &petit", "&Daha küçük", "Più &piccole"}},
        {"mnuFontSize (1)",
         1,
         true,
         {"&Normal", "&Normal", "&Normal", "&Ordinaire", "&Normal", "&Normale"}},
        {"mnuFontSize (2)",
         2,
         true,
         {"&Larger", "Más &grande", "&Größer", "Plus &grand", "&Büyük", "Più &grandi"}},
        {"lblSetCheckstacks (0)",
         0,
         false,
         {"The checkstack #'s entered here will appear on the rail in counter clockwise order.",
          "Los números de la pila de cheques ingresados aquí aparecerán en la barra en sentido "
          "antihorario.",
          "The checkstack #'s entered here will appear on the rail in counter clockwise order.",
          "The checkstack #'s entered here will appear on the rail in counter clockwise order.",
          "The checkstack #'s entered here will appear on the rail in counter clockwise order.",
          "I numeri di stack immessi qui verranno visualizzati sulla tabella in ordine "
          "antiorario."}},
        {"lblSetCheckstacks (1)",
         1,
         false,
         {"Set 1st checkstack # to", "Set 1st checkstack # to", "Set 1st checkstack # to",
          "Set 1st checkstack # to", "Set 1st checkstack # to", "Impostare il primo stack # su"}},
        {"lblSetCheckstacks (2)",
         2,
         false,
         {"Set 2nd checkstack # to", "Set 2nd checkstack # to", "Set 2nd checkstack # to",
          "Set 2nd checkstack # to", "Set 2nd checkstack # to", "Impostare il secondo stack # su"}},
        {"lblSetCheckstacks (3)",
         3,
         false,
         {"Set 3rd checkstack # to", "Set 3rd checkstack # to", "Set 3rd checkstack # to",
          "Set 3rd checkstack # to", "Set 3rd checkstack # to", "Impostare il terzo stack # su"}},
        {"lblSetCheckstacks (4)",
         4,
         false,
         {"Set 4th checkstack # to", "Set 4th checkstack # to", "Set 4th checkstack # to",
          "Set 4th checkstack # to", "Set 4th checkstack # to", "Impostare il quarto stack # su"}},
    };
    // The loop variable is both the argument of the lookup and the column in the tables.
    for (int language = 0; language < 6; ++language) {
        const auto captions = CheckStacksCaptionsFor(language);
        // An assertion, not an expectation: it ends the test here, because reading an empty
        // optional below would be undefined behaviour.
        ASSERT_TRUE(captions.has_value()) << language;
        // For mnuCut and language 1 this compares the field cut with "C&ortar".
        for (const Row& r : rows)
            EXPECT_EQ((*captions).*r.field, r.texts[language]) << r.item << " " << language;
        for (const ArrayRow& r : arrayRows) {
            const auto i = static_cast<std::size_t>(r.index);
            // The conditional evaluates just the array it chooses, so indexes 3 and 4 of the rail
            // texts never reach the font sizes.
            EXPECT_EQ(r.fontSize ? captions->fontSize[i] : captions->setCheckstacks[i],
                      r.texts[language])
                << r.item << " " << language;
        }
    }
    // The direct neighbours of the valid range, -1 and 6, and two values farther out.
    for (int language : {-1, 6, 7, 100})
        EXPECT_FALSE(CheckStacksCaptionsFor(language).has_value()) << language;
    // The keys stand in the order of the font-size items: 0 smaller, 1 normal, 2 larger.
    EXPECT_EQ(kCheckStacksFontKeys[0], "Ctrl -");
    EXPECT_EQ(kCheckStacksFontKeys[1], "Ctrl 0");
    EXPECT_EQ(kCheckStacksFontKeys[2], "Ctrl +");
}

}  // namespace
}  // namespace kv
