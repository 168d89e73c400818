#include "stats/check_stacks_captions.h"

namespace kv {
namespace {

constexpr std::array<std::string_view, 5> kEnglishPanel = {
    "The checkstack #'s entered here will appear on the rail in counter clockwise order.",
    "Set 1st checkstack # to", "Set 2nd checkstack # to", "Set 3rd checkstack # to", "Set 4th checkstack # to"};

const std::array<CheckStacksCaptions, 6> kCaptions = {{
    {"CheckStacks", "&New", "&Edit", "C&ut", "&Copy", "&Paste", "&Delete", "Delete &All", "Delete all val&ues",
     "Delete all &names", "&Options", "Display &zero values", "&Set visible checkstacks", "&Font", "&Italic",
     "&Bold", {"&Smaller", "&Normal", "&Larger"}, "&Print", "&Help", "Value", "Name", kEnglishPanel},
    {"Pilas de Cheques", "&Nuevo", "&Editar", "C&ortar", "&Copiar", "&Insertar", "&Borrar", "Borrar &todos",
     "Borra todos los &valores", "Borrar todos los &nombres", "&Opciones", "Mostrar valores &cero",
     "&Establecer las pilas visibles de cheques", "&Fuente", "&Itálico", "&Negrita",
     {"Más &pequeño", "&Normal", "Más &grande"}, "&Imprimir", "&Ayuda", "Valor", "Nombre",
     {"Los números de la pila de cheques ingresados aquí aparecerán en la barra en sentido antihorario.",
      kEnglishPanel[1], kEnglishPanel[2], kEnglishPanel[3], kEnglishPanel[4]}},
    {"Scheckstapel", "&Neu", "&Editieren", "&Schnitt", "&Kopie", "&Einfügen", "&Löschen", "&Alles löschen",
     "Löschen alle &werte", "Löschen alle &namen", "&Optionen", "&Nullwerte anzeigen",
     "Weisen Sie &sichtbare scheckstapel", "&Schriftart", "K&ursiv", "&Fettdruck",
     {"&Kleiner", "&Normal", "&Größer"}, "&Drucken", "&Hilfe", "Wert", "Name", kEnglishPanel},
    {"Piles de Chèques", "&Nouveau", "&Modifier", "Co&uper", "&Copie", "&Insérer", "&Supprimer",
     "Supprimer &tout", "Supprimer toutes les &valeurs", "Supprimer tous les &noms", "&Options",
     "&Afficher les valeurs nulles", "&Définir les piles de chèques visibles", "&Fonte", "&Italique", "&Hardi",
     {"Plus &petit", "&Ordinaire", "Plus &grand"}, "&Imprimer", "&Aide", "Valeur", "Nom", kEnglishPanel},
    {"Çek Yiginlari", "&Yeni", "&Düzenle", "K&esmek", "&Kopya", "&Ekle", "&Silmek", "&Hepsini sil",
     "Tüm &degerleri sil", "Tüm &isimleri sil", "&Seçenekleri", "&Sifir degerlerini görüntüle",
     "&Görünür çek yiginlari ayarla", "&Yazi tipi", "&Italik", "&Cesur", {"&Daha küçük", "&Normal", "&Büyük"},
     "&Baski", "&Yardim", "Deger", "Isim", kEnglishPanel},
    {"Pile di Assegni", "&Nuovo", "&Modificare", "&Taglio", "&Copia", "&Incolla", "&Elimina", "E&limina tutti",
     "Elimina tutti i &valori", "Elimina tutti i &nomi", "&Opzioni", "Visualizza i valori &zero",
     "&Set visible checkstacks", "&Font", "&Corsivo", "&Grassetto", {"Più &piccole", "&Normale", "Più &grandi"},
     "&Stampare", "&Aiuto", "Valore", "Nome",
     {"I numeri di stack immessi qui verranno visualizzati sulla tabella in ordine antiorario.",
      "Impostare il primo stack # su", "Impostare il secondo stack # su", "Impostare il terzo stack # su",
      "Impostare il quarto stack # su"}},
}};

}  // namespace

std::optional<CheckStacksCaptions> CheckStacksCaptionsFor(int language) {
    if (language < 0 || language > 5) return std::nullopt;
    return kCaptions[static_cast<std::size_t>(language)];
}

}  // namespace kv
