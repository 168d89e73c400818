/*
 * Picks the Turkish wording of a configuration message by its number, with one helper for the
 * opening sentence that two bankroll messages share. Sentences are joined from literals and from
 * values read at the moment of the call: MsgText, the Fire bet's name, the chosen player's name or
 * the generator number. Which of these a message reads differs from case to case, so a caller has
 * to prepare the right one beforehand. Titled messages also replace MsgTitle before the text is
 * returned.
 */
#include "config/configure_messages_lang.h"

namespace kv {
namespace {

// Opening sentence of messages 27 and 28, kept in one place so that both give the same reason. It
// ends with a full stop and no line break; each caller adds its own "\r\r" and list of options.
// The player's name is looked up on each call, so the chosen player must be set by then.
std::string NegativeBankroll() {
    return "Bu kutunun isaretini kaldiramazsiniz çünkü " + ConfigurePlayerName() +
           " su anda negatif bir bankroll'a sahip.";
}

}  // namespace

std::string TurkishConfigureMessage(int number) {
    switch (number) {
        case 1:
            return "Yüzde Zar";
        case 2:
            return "Serbest Form Zar";
        case 4:
            return "Çek degerleri sifirdan büyük olmalidir.";
        case 5:
            return "Çekler artan sirada, en düsük degerli çek en solda olacak sekilde "
                   "listelenmelidir.";
        case 6:
            return "Tüm çekler en küçük çeke tam bölünebilmelidir.";
        case 8:
        case 9:
        case 10:
        case 11:
            // Ends in a colon and a space with no amount, so the figure has to be appended by
            // whoever shows the text.
            return "Minimum bahis, en küçük çek degeri olan su degerden az olamaz: ";
        case 12:
            return "Maksimum bahis minimum bahisten büyük veya ona esit olmalidir.";
        case 14:
            // Turkish puts the inserted value first, so the sentence starts with whatever MsgText
            // holds; an empty value would leave it starting with a space.
            return Inserted() + " ödemesi pozitif olmalidir.";
        case 15:
            return Inserted() + " ödemeleri pozitif olmalidir.";
        case 16:
            return Inserted() + " bahsindeki bir kayip yatirilan miktari asamaz.";
        case 17:
            return Inserted() + " bahis ödemelerinden en az biri pozitif olmalidir.";
        case 18:
            // The bet's name comes from FireName() and not from MsgText, so this message does not
            // depend on an inserted value.
            return "Maksimum " + FireName() + " bahsi minimum prop bahisten az olamaz.";
        case 19:
            // Left open after "bahsi " for the maximum that the chosen payoffs give. Only the
            // bet's name is filled in here.
            return "Seçilen ödemelere göre maksimum " + Inserted() + " bahsi ";
        case 20:
            // Begins with "Bu" (this), so it reads on from the figure that message 19 leaves open.
            // It ends open as well, after a colon, where the name of the bet whose payoffs should
            // be raised belongs.
            return "Bu, minimum prop bahisten azdir ve ayarlanmalidir.\r\r"
                   "Lütfen asagidakilerden birini veya birkaçini yapin:\r\r"
                   "-- minimum prop bahsi düsürün\r"
                   "-- maksimum prop bahis ödemesini yükseltin\r"
                   "-- maksimum bahsi yükseltin, veya\r"
                   "-- su bahsin tek tek ödemelerini yükseltin: ";
        case 21:
            return "Come-out Rulo Çalismasi";
        case 22:
            return "Come-out atisinda çalisan bahisler için ev standardini degistirdiniz.\r\r"
                   "Yeni oyuncular girislerinde yeni ev standardini alacak, ancak mevcut oyuncular "
                   "kendi "
                   "ayarlarini, siz onlari Auto-play ekraninda (her zaman) veya simdi burada "
                   "degistirmedikçe "
                   "koruyacaktir.\r\r"
                   "Mevcut oyunculardan herhangi birinin ayarlarini simdi yeni ev standardina "
                   "uydurmak ister misiniz?";
        case 23:
            // The player's name is taken from MsgText here, while messages 27 and 28 take it from
            // ConfigurePlayerName(); setting one does not serve the other.
            return Inserted() + " adli oyuncunun ayarlarini ev standardina uydurmak ister misiniz?";
        case 24:
            return "Simüle edilmis yuvarlanma hizi sifirdan büyük olmalidir.";
        case 25:
            return "Simüle edilen maksimum " + Inserted() + " orani ";
        case 26:
            return Titled("Kayip Oyuncular",
                          "Bankroll ayarlarini yapabilmek için önce bir veya daha fazla oyuncu "
                          "eklemelisiniz.\r\r"
                          "Oyuncu eklemek için ana masaya dönün ve Oyuncular menüsüne tiklayin.");
        case 27:
            // NegativeBankroll() returns a std::string, so the literal list can be added to it
            // directly. The leading "\r\r" separates the list from the shared sentence, and each
            // option ends its line with a single "\r" except the last.
            return Titled("Bankroll", NegativeBankroll() +
                                          "\r\rBazi seçenekler:\r\r"
                                          " -- Biraz daha para kazanin\r"
                                          " -- ATM'den para çekin\r"
                                          " -- Yeni bir oturum baslatin");
        case 28:
            // Same title and opening as message 27, with one more option at the head of the list:
            // reducing the bets now on the table.
            return Titled("Bankroll", NegativeBankroll() +
                                          "\r\rBazi seçenekler:\r\r"
                                          " -- Mevcut bahislerin miktarini azaltin\r"
                                          " -- Biraz daha para kazanin\r"
                                          " -- ATM'den para çekin\r"
                                          " -- Yeni bir oturum baslatin");
        case 29:
            return Titled("Bahisleri Kaldir",
                          "Su anda bu isleme devam ederseniz kaldirilacak bir veya daha fazla özel "
                          "prop bahis "
                          "var.\r\rDevam etmek istiyor musunuz?");
        case 30:
            return Titled("Bahisleri Kaldir",
                          "Özel prop bahislerin isaretini simdi kaldiramazsiniz çünkü " +
                              Inserted() +
                              " üzerinde bahisler var; bu bir sözlesme bahsidir ve sonuçlanana "
                              "kadar kaldirilamaz.");
        case 31:
            return "Bu ayari su anda degistiremezsiniz çünkü bir veya daha fazla oyuncunun "
                   "gerekecek ek pesin "
                   "vig'i ödemeye yetecek bankroll'u yok.\r\r"
                   "Bunu asagidakilerden biri veya birkaçiyla giderebilirsiniz:\r\r"
                   " -- ATM'den para çekin\r"
                   " -- Mevcut bahislerin miktarini azaltin\r"
                   " -- \"Negatif bankroll'a izin ver\" kutusunu isaretleyin";
        case 33:
            return Titled("Olasiliklari Koru?",
                          "Bu olasiliklar kaydedilmedi.\r\rSimdi kaydetmek istiyor musunuz?");
        case 34:
            return "basliksiz";
        case 35:
            return "Olasilik Dosyasini Aç";
        case 36:
            return "Yazdirmayi engelleyen bir hata olustu.";
        case 37:
            return Titled(
                "Varsayilan Isaretleri Geri Yükle",
                "Tüm çekleri orijinal Kestrova degerlerine geri yüklemek istiyor musunuz?");
        case 38:
            return Titled(
                "Varsayilan Ödemeleri Geri Yükle",
                "Tüm ödemeleri orijinal Kestrova degerlerine geri yüklemek istiyor musunuz?");
        case 40:
            // Reads the generator number itself through RngNumber(), whereas message 42 expects it
            // in MsgText.
            return Titled("Rasgele Numara Üreticisi", "RNG #" + RngNumber() + " simdi ekilmistir.");
        case 42:
            return Titled("Rasgele Numara Üreticisi",
                          "Maalesef, RNG #" + Inserted() + " su anda kullanilamiyor");
        case 157:
            return "Aktif";
        case 158:
            return "Etkisiz";
        default:
            return {};
    }
}

}  // namespace kv
