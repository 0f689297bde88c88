// The own-texture dialog driven as the user drives it: the picture is chosen, its size
// checked, the name typed in Czech, the format switched, OK and Storno. Nothing may change
// on disk or in the definition unless OK succeeds, and an existing picture is never touched.
#include "canvas/ui/TexturaVlastni.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "canvas/obrazky/Obrazek.h"
#include "canvas/textury/VlastniTextury.h"
#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNIBajty.h"
#include "common/Cekani.h"

namespace {

// Each character goes as its own click with the text attached and the key code left unknown, so
// letters such as "ž" arrive by their text and need no key of their own. The loop walks QChar
// units, so a character outside the basic plane would be sent as two halves.
void NapisCesky(QWidget *w, const QString &text) {
    for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Goes through real key events, not setText, so the dialog reacts as it does to a user, once for
// every character typed. The separate Delete is needed for empty text: with nothing to type, the
// selected old text would otherwise stay in the field.
void Prepis(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    NapisCesky(e, text);
}

// Returns empty bytes both for a file that cannot be opened and for one that is empty, so a test
// that needs the file to exist has to check for non-empty bytes before comparing.
QByteArray Soubor(const QString &cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the dialog against a private temporary data folder, an empty global list of definitions and
// a scripted file picker. All three are process-wide state, so SetUp saves or clears them and
// TearDown puts the folder and the picker back for the tests that follow.
class TexturaVlastniOkno : public ::testing::Test {
protected:
    void SetUp() override {
        fPuvodniSlozka = SlozkaDat;
        // The trailing slash belongs to the value: file names are appended to SlozkaDat directly,
        // as the check for a stray a.bmp does.
        SlozkaDat = fDir.filePath(QStringLiteral("data/"));
        QDir().mkpath(VlastniTextury::SlozkaVlastnichTextur());
        VlastniTextury::GlobalniDefinice().Clear();
        fPuvodniVyber = TTexturaVlastniForm::VyberSouboru;
        // Stands in for the file picker. It reads vybrat when it is called, so a test must set
        // vybrat before Ukaz lets the choice run; an empty string means the user gave up. The
        // count and the last filter are kept for the tests to check.
        TTexturaVlastniForm::VyberSouboru = [this](QWidget *, const QString &filtr) {
            ++vybrano;
            posledniFiltr = filtr;
            return vybrat;
        };
    }
    void TearDown() override {
        // The replaced picker holds a pointer to this fixture, so it has to go before the fixture
        // is destroyed; a later call would otherwise use a dead object.
        TTexturaVlastniForm::VyberSouboru = fPuvodniVyber;
        VlastniTextury::GlobalniDefinice().Clear();
        SlozkaDat = fPuvodniSlozka;
    }

    // A picture outside the data folder, as the user picks it.
    QString NovyObrazek(const QString &jmeno, int w, int h, QRgb barva = qRgb(120, 90, 60)) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(barva);
        // One red pixel off the diagonal centre lets a test see that a copy kept its orientation
        // and its channel order: a flipped picture loses it from (1, 1), swapped channels turn it
        // blue. Very small pictures stay plain, since the position may not exist in them.
        if (w > 2 && h > 2) img.setPixel(1, 1, qRgb(255, 0, 0));
        const QString cesta = fDir.filePath(jmeno);
        // EXPECT and not ASSERT, because a fatal gtest check cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(img.save(cesta));
        return cesta;
    }

    // Shows the dialog and lets its queued picture choice run.
    void Ukaz(TTexturaVlastniForm &d) {
        d.show();
        Cekani::Obehni();
        // A refused or cancelled choice has already closed the dialog by now, so activation is
        // tried on a visible one alone. The tests that check keyboard focus need the window
        // active, as hasFocus is false in an inactive window.
        if (d.isVisible()) {
            d.activateWindow();
            EXPECT_TRUE(Cekani::Aktivni(&d));
        }
    }

    QStringList SouboryVeSlozce() const {
        // Lists plain files sorted by name, so the result can be compared with a fixed list. A
        // folder that does not exist also gives an empty list.
        return QDir(VlastniTextury::SlozkaVlastnichTextur()).entryList(QDir::Files, QDir::Name);
    }

    // A new texture added through the dialog (name, category, width typed).
    void Pridej(const QString &obrazek, const QString &nazev, const QString &kategorie, int format = 0) {
        // The dialog fills the definition through a raw pointer, and the global list takes
        // ownership after OK; moving the unique_ptr leaves the object at the same address. The
        // ASSERT checks leave this helper, not the calling test, so callers that depend on the
        // result check the list or the file themselves.
        vybrat = obrazek;
        auto def = std::make_unique<tDefiniceVlastniTextury>();
        TTexturaVlastniForm d;
        d.Nastav(def.get(), true);
        Ukaz(d);
        ASSERT_TRUE(d.isVisible());
        d.eFormat->setCurrentIndex(format);
        Prepis(d.eNazev, nazev);
        Prepis(d.eKategorie->lineEdit(), kategorie);
        Prepis(d.eSirka, QStringLiteral("1"));
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        ASSERT_EQ(d.result(), ModalniVysledek::mrOk);
        VlastniTextury::GlobalniDefinice().Pridej(std::move(def));
    }

    QTemporaryDir fDir;
    QString fPuvodniSlozka;
    std::function<QString(QWidget *, const QString &)> fPuvodniVyber;
    tZaznamDialogu zaznam;
    QString vybrat;
    QString posledniFiltr;
    int vybrano = 0;
};

}  // namespace

TEST_F(TexturaVlastniOkno, NovaTexturaOdVyberuPoOk) {
    vybrat = NovyObrazek(QStringLiteral("dlazba.png"), 400, 200);
    tDefiniceVlastniTextury def;
    TTexturaVlastniForm d;
    d.Nastav(&def, true);
    Ukaz(d);
    ASSERT_EQ(vybrano, 1);
    ASSERT_TRUE(d.isVisible());
    EXPECT_TRUE(posledniFiltr.startsWith(QStringLiteral("All supported formats|*.;*.;")));
    EXPECT_TRUE(d.eSoubor->isEnabled());
    // The offered name is the base name of the chosen PNG with the extension of the selected
    // format, BMP at index 0. It comes fully selected, so typing replaces it.
    EXPECT_EQ(d.eSoubor->text(), QStringLiteral("dlazba.bmp"));
    EXPECT_EQ(d.eSoubor->selectedText(), d.eSoubor->text());
    EXPECT_EQ(d.eSouborPuvodni->text(), vybrat);
    EXPECT_EQ(d.ePuvodniSirka->text(), QStringLiteral("400"));
    EXPECT_EQ(d.eNovaVyska->text(), QStringLiteral("200"));

    // The format item, chosen from the keyboard, changes the extension there and back.
    d.eFormat->setFocus();
    QTest::keyClick(d.eFormat, Qt::Key_Down);
    EXPECT_EQ(d.eFormat->currentIndex(), 1);
    EXPECT_EQ(d.eSoubor->text(), QStringLiteral("dlazba.jpg"));
    QTest::keyClick(d.eFormat, Qt::Key_Up);
    EXPECT_EQ(d.eSoubor->text(), QStringLiteral("dlazba.bmp"));

    // The height follows the 400 x 200 picture: 2 m gives 2 * 200 / 400 = 1, and 3 m gives 1.5.
    // Text that is no number empties the height instead of leaving the last result, so a valid
    // width is typed again before OK.
    Prepis(d.eSirka, QStringLiteral("2"));
    EXPECT_EQ(d.eVyska->text(), QStringLiteral("1"));
    Prepis(d.eSirka, QStringLiteral("3"));
    EXPECT_EQ(d.eVyska->text(), QStringLiteral("1.5"));
    Prepis(d.eSirka, QStringLiteral("x"));
    EXPECT_TRUE(d.eVyska->text().isEmpty());
    Prepis(d.eSirka, QStringLiteral("2"));
    Prepis(d.eNazev, QStringLiteral("Dlažba žulová"));
    Prepis(d.eKategorie->lineEdit(), QStringLiteral("Kámen"));
    EXPECT_TRUE(SouboryVeSlozce().isEmpty());  // nothing written before OK

    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(zaznam.zaznamy.empty());
    EXPECT_EQ(def.Nazev, QStringLiteral("Dlažba žulová"));
    EXPECT_EQ(def.Kategorie, QStringLiteral("Kámen"));
    EXPECT_EQ(def.Soubor, QStringLiteral("dlazba.bmp"));
    EXPECT_DOUBLE_EQ(def.SirkaM, 2);
    EXPECT_DOUBLE_EQ(def.VyskaM, 1);
    const QByteArray zapsano = Soubor(VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("dlazba.bmp"));
    ASSERT_FALSE(zapsano.isEmpty());
    // The identifier is the SHA-1 of the bytes written to the texture folder, not of the PNG that
    // was picked.
    EXPECT_EQ(def.Uid(), UNI::Sha1Bajtu(zapsano));
    // The copy is a 24-bit picture of the chosen one.
    tObrazek kopie(VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("dlazba.bmp"), false, false, 0, 255,
                   false, 0);
    ASSERT_TRUE(kopie.JePlatny());
    EXPECT_EQ(kopie.Width(), 400);
    EXPECT_EQ(kopie.Bitmap32().pixel(1, 1), qRgb(255, 0, 0));
    // In a BMP file the bit depth stands at byte 28: 14 bytes of file header, then offset 14 in
    // the info header. The cast avoids comparing a possibly signed char.
    EXPECT_EQ(uint8_t(zapsano[28]), 24);
}

TEST_F(TexturaVlastniOkno, VelikostObrazkuAZruseniVyberu) {
    struct tPripad {
        int w, h;
        bool prijat;
    };
    // Both limits are inclusive: 8 and 8192 pass on either side, while 7 and 8193 fail even when
    // the other side is fine.
    for (const tPripad &p : {tPripad{8, 8192, true}, tPripad{8192, 8, true}, tPripad{7, 100, false},
                             tPripad{100, 8193, false}, tPripad{100, 7, false}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(p.w).arg(p.h).toStdString());
        zaznam.zaznamy.clear();
        vybrat = NovyObrazek(QStringLiteral("v.png"), p.w, p.h);
        tDefiniceVlastniTextury def;
        TTexturaVlastniForm d;
        d.Nastav(&def, true);
        Ukaz(d);
        if (p.prijat) {
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(zaznam.zaznamy.empty());
            // Closes the accepted dialog without OK, so the checks below hold for both branches:
            // no definition filled and no file written.
            d.reject();
        } else {
            // The refusal happens inside the queued choice, so the dialog is already closed with
            // mrCancel when Ukaz returns.
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.result(), ModalniVysledek::mrCancel);
            ASSERT_EQ(zaznam.zaznamy.size(), 1u);
            EXPECT_EQ(zaznam.zaznamy[0].text,
                      QStringLiteral("Šířka (%1) i výška (%2) textury v pixelech musí být v rozmezí od 8 do 8192.")
                          .arg(p.w)
                          .arg(p.h));
        }
        EXPECT_TRUE(def.Nazev.isEmpty());
        EXPECT_TRUE(SouboryVeSlozce().isEmpty());
    }

    // Giving up the choice gives up the dialog, without a message.
    zaznam.zaznamy.clear();
    vybrat.clear();
    {
        tDefiniceVlastniTextury def;
        TTexturaVlastniForm d;
        d.Nastav(&def, true);
        Ukaz(d);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), ModalniVysledek::mrCancel);
        EXPECT_TRUE(zaznam.zaznamy.empty());
    }

    // A picture FreeImage cannot read: its own error text, then cancel.
    const QString spatny = fDir.filePath(QStringLiteral("spatny.png"));
    {
        // The inner block closes the file, which flushes the text to disk before the dialog tries
        // to read it.
        QFile f(spatny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("neni to obrazek");
    }
    vybrat = spatny;
    tDefiniceVlastniTextury def;
    TTexturaVlastniForm d;
    d.Nastav(&def, true);
    Ukaz(d);
    EXPECT_EQ(d.result(), ModalniVysledek::mrCancel);
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    // Just the start is compared, because the text after the bracket comes from the picture
    // library.
    EXPECT_TRUE(zaznam.zaznamy[0].text.startsWith(
        QStringLiteral("Při otevírání připojeného obrázku (%1) došlo k chybě (").arg(spatny)));
}

TEST_F(TexturaVlastniOkno, ChybneHodnotyNicNemeni) {
    vybrat = NovyObrazek(QStringLiteral("a.png"), 64, 32);
    tDefiniceVlastniTextury def;
    // A marker value: if it is still there after a failed OK, the dialog did not write to the
    // definition.
    def.Nazev = QStringLiteral("puvodni");
    TTexturaVlastniForm d;
    d.Nastav(&def, true);
    Ukaz(d);
    ASSERT_TRUE(d.isVisible());
    Prepis(d.eNazev, QStringLiteral("Nová"));
    Prepis(d.eKategorie->lineEdit(), QStringLiteral("Dřevo"));

    // A null fokus means that the case makes no claim about where the focus ends up.
    struct tPripad {
        QString sirka, soubor, zprava;
        QWidget *fokus;
    };
    // The cases share one open dialog, so each sets both the width and the file name again. A file
    // name of two spaces counts as not filled in and gets the same message as an empty width.
    const tPripad pripady[] = {
        {QStringLiteral("abc"), QStringLiteral("a.bmp"),
         QStringLiteral("Šířka textury v metrech: hodnota „abc“ (desetinné číslo) je chybně zadána."),
         d.eSirka},
        {QString(), QStringLiteral("a.bmp"), QStringLiteral("Umístění, název, kategorie i šířka musí být vyplněny."),
         nullptr},
        {QStringLiteral("1"), QStringLiteral("  "), QStringLiteral("Umístění, název, kategorie i šířka musí být vyplněny."),
         nullptr},
        // A name reaching out of the user texture folder is refused before anything is written.
        {QStringLiteral("1"), QStringLiteral("../a.bmp"), QStringLiteral("Umístění musí být jen jméno souboru bez složky."),
         nullptr},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.zprava.toStdString());
        zaznam.zaznamy.clear();
        Prepis(d.eSirka, p.sirka);
        Prepis(d.eSoubor, p.soubor);
        // Puts the focus elsewhere first, so finding it in the width field afterwards shows that
        // the dialog moved it there.
        d.eNazev->setFocus();
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(zaznam.zaznamy.size(), 1u);
        EXPECT_EQ(zaznam.zaznamy[0].text, p.zprava);
        if (p.fokus) EXPECT_TRUE(p.fokus->hasFocus());
        EXPECT_EQ(def.Nazev, QStringLiteral("puvodni"));
        EXPECT_TRUE(SouboryVeSlozce().isEmpty());
        // Looks in the data folder itself, where a name with a step up could have left a file that
        // the listing of the texture folder would not show.
        EXPECT_FALSE(QFile::exists(SlozkaDat + QStringLiteral("a.bmp")));
    }

    // A file of that name already in the folder is another texture's picture: refused, kept.
    const QString cizi = VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("cizi.bmp");
    {
        QFile f(cizi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("cizi obrazek");
    }
    zaznam.zaznamy.clear();
    // The width 0 is accepted by the dialog, as the successful OK below shows, so the refusal here
    // comes from the file name alone.
    Prepis(d.eSirka, QStringLiteral("0"));
    Prepis(d.eSoubor, QStringLiteral("cizi.bmp"));
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(Soubor(cizi), QByteArray("cizi obrazek"));
    EXPECT_EQ(def.Nazev, QStringLiteral("puvodni"));

    // A width of 0 is stored as 0.01 m; the height keeps the proportions.
    zaznam.zaznamy.clear();
    // The same dialog goes on after its refusals: with a free name OK now succeeds. The width is
    // still "0", stored as 0.01, and the 64 x 32 picture gives the height 0.01 * 32 / 64 = 0.005.
    Prepis(d.eSoubor, QStringLiteral("a.jpg"));
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(zaznam.zaznamy.empty());
    EXPECT_DOUBLE_EQ(def.SirkaM, 0.01);
    EXPECT_DOUBLE_EQ(def.VyskaM, 0.005);
    EXPECT_EQ(def.Kategorie, QStringLiteral("Dřevo"));
    EXPECT_TRUE(QFile::exists(VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("a.jpg")));
}

TEST_F(TexturaVlastniOkno, DuplicitniTexturaSeNepridava) {
    const QString obr = NovyObrazek(QStringLiteral("kamen.png"), 32, 32);
    Pridej(obr, QStringLiteral("Žula"), QStringLiteral("Kámen"));
    ASSERT_EQ(VlastniTextury::GlobalniDefinice().Count(), 1);
    const QString prvni = VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("kamen.bmp");
    const QByteArray bajty = Soubor(prvni);
    ASSERT_FALSE(bajty.isEmpty());

    // The same picture again: a free name is offered, the copy is made, found to be the same
    // picture and removed; the earlier texture's picture stays as it was.
    vybrat = obr;
    tDefiniceVlastniTextury def;
    TTexturaVlastniForm d;
    d.Nastav(&def, true);
    Ukaz(d);
    // kamen.bmp is taken by the first texture, so the number goes before the extension. The
    // category box offers the one category already in use.
    EXPECT_EQ(d.eSoubor->text(), QStringLiteral("kamen-2.bmp"));
    EXPECT_EQ(d.eKategorie->count(), 1);
    EXPECT_EQ(d.eKategorie->itemText(0), QStringLiteral("Kámen"));
    Prepis(d.eNazev, QStringLiteral("Znovu"));
    Prepis(d.eKategorie->lineEdit(), QStringLiteral("Jiná"));
    Prepis(d.eSirka, QStringLiteral("1"));
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    // A duplicate ends the dialog as a cancel, so a caller that adds the definition on mrOk adds
    // nothing, and the definition stays empty.
    EXPECT_EQ(d.result(), ModalniVysledek::mrCancel);
    ASSERT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_EQ(zaznam.zaznamy[0].text, QStringLiteral("Texturu, kterou se pokoušíte přidat, jste již přidali v minulosti "
                                                     "(kategorie \"Kámen\", název \"Žula\")."));
    EXPECT_EQ(SouboryVeSlozce(), QStringList{QStringLiteral("kamen.bmp")});
    EXPECT_EQ(Soubor(prvni), bajty);
    EXPECT_TRUE(def.Nazev.isEmpty());
    EXPECT_TRUE(def.Soubor.isEmpty());
}

TEST_F(TexturaVlastniOkno, UpravaExistujiciTexturyNesahaNaObrazek) {
    Pridej(NovyObrazek(QStringLiteral("drevo.png"), 40, 20), QStringLiteral("Dub"), QStringLiteral("Dřevo"));
    // The list keeps ownership; this pointer is reused by every block below. Each block therefore
    // starts from what the last successful OK stored: Dub 1 x 0.5, Buk 4 x 2, Jasan 6 x 3, then a
    // width of 10/3.
    tDefiniceVlastniTextury *def = VlastniTextury::GlobalniDefinice()[0];
    const QString cesta = VlastniTextury::SlozkaVlastnichTextur() + QStringLiteral("drevo.bmp");
    const QByteArray bajty = Soubor(cesta);
    const QByteArray uid = def->Uid();

    // Storno (Escape) after edits leaves the definition as it was.
    {
        TTexturaVlastniForm d;
        d.Nastav(def, false);
        Ukaz(d);
        EXPECT_EQ(vybrano, 1);  // only the earlier adding asked for a file
        EXPECT_FALSE(d.eSoubor->isEnabled());
        EXPECT_EQ(d.eSoubor->text(), QStringLiteral("drevo.bmp"));
        // When editing, the file first picked is not known, so its name and size show as "-" and
        // "?". The new size is read from the stored 40 x 20 picture, which also gives the height 1
        // * 20 / 40 = 0.5.
        EXPECT_EQ(d.eSouborPuvodni->text(), QStringLiteral("-"));
        EXPECT_EQ(d.ePuvodniSirka->text(), QStringLiteral("?"));
        EXPECT_EQ(d.eNovaSirka->text(), QStringLiteral("40"));
        EXPECT_EQ(d.eNazev->text(), QStringLiteral("Dub"));
        EXPECT_EQ(d.eKategorie->currentText(), QStringLiteral("Dřevo"));
        EXPECT_EQ(d.eSirka->text(), QStringLiteral("1"));
        EXPECT_EQ(d.eVyska->text(), QStringLiteral("0.5"));
        Prepis(d.eNazev, QStringLiteral("Buk"));
        Prepis(d.eSirka, QStringLiteral("4"));
        d.eFormat->setCurrentIndex(1);
        // Unlike with a new texture, switching the format leaves the file name alone, because the
        // stored picture is not written again.
        EXPECT_EQ(d.eSoubor->text(), QStringLiteral("drevo.bmp"));
        QTest::keyClick(d.eNazev, Qt::Key_Escape);
        EXPECT_EQ(d.result(), ModalniVysledek::mrCancel);
        EXPECT_EQ(def->Nazev, QStringLiteral("Dub"));
        EXPECT_DOUBLE_EQ(def->SirkaM, 1);
    }
    // OK with the JPEG item chosen changes the fields, never the picture.
    {
        TTexturaVlastniForm d;
        d.Nastav(def, false);
        Ukaz(d);
        Prepis(d.eNazev, QStringLiteral("Buk"));
        Prepis(d.eSirka, QStringLiteral("4"));
        d.eFormat->setCurrentIndex(1);
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    }
    EXPECT_EQ(def->Nazev, QStringLiteral("Buk"));
    EXPECT_DOUBLE_EQ(def->SirkaM, 4);
    EXPECT_DOUBLE_EQ(def->VyskaM, 2);
    EXPECT_EQ(def->Soubor, QStringLiteral("drevo.bmp"));
    EXPECT_EQ(def->Uid(), uid);
    EXPECT_EQ(Soubor(cesta), bajty);
    EXPECT_EQ(SouboryVeSlozce(), QStringList{QStringLiteral("drevo.bmp")});

    // With its picture gone from the folder the texture keeps its proportions: the height
    // shown and stored follows the stored 4 x 2 m, it does not become the width.
    ASSERT_TRUE(QFile::remove(cesta));
    {
        TTexturaVlastniForm d;
        d.Nastav(def, false);
        Ukaz(d);
        EXPECT_EQ(d.eVyska->text(), QStringLiteral("2"));
        Prepis(d.eNazev, QStringLiteral("Jasan"));
        // With no picture to measure, the ratio comes from the stored metres: 6 * 2 / 4 = 3.
        Prepis(d.eSirka, QStringLiteral("6"));
        EXPECT_EQ(d.eVyska->text(), QStringLiteral("3"));
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    }
    EXPECT_EQ(def->Nazev, QStringLiteral("Jasan"));
    EXPECT_DOUBLE_EQ(def->SirkaM, 6);
    EXPECT_DOUBLE_EQ(def->VyskaM, 3);
    EXPECT_EQ(def->Uid(), uid);

    // A width typed as an expression has more digits than the field shows: opened again and
    // confirmed untouched, the texture keeps the width and height it had.
    {
        TTexturaVlastniForm d;
        d.Nastav(def, false);
        Ukaz(d);
        Prepis(d.eSirka, QStringLiteral("10/3"));
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    }
    // Compared exactly on purpose: the definition must hold the full result of the expression, not
    // the shorter text the field shows.
    ASSERT_EQ(def->SirkaM, 10.0 / 3);
    const double sirka = def->SirkaM, vyska = def->VyskaM;
    {
        TTexturaVlastniForm d;
        d.Nastav(def, false);
        Ukaz(d);
        // OK with no edit must not read the width back from its rounded text, which would shift
        // both sizes a little on every confirmation.
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_EQ(d.result(), ModalniVysledek::mrOk);
    }
    EXPECT_EQ(def->SirkaM, sirka);
    EXPECT_EQ(def->VyskaM, vyska);
}

// The preview dragged with the mouse: the tiles and the brackets of one tile move with the
// pointer; a move without the button moves nothing.
TEST_F(TexturaVlastniOkno, NahledSePosouvaTazenimMysi) {
    Pridej(NovyObrazek(QStringLiteral("kamen.png"), 30, 20, qRgb(200, 40, 40)), QStringLiteral("Kámen"),
           QStringLiteral("Zdi"));
    TTexturaVlastniForm d;
    d.Nastav(VlastniTextury::GlobalniDefinice()[0], false);
    Ukaz(d);
    QWidget *n = d.findChild<TTexturaVlastniNahled *>();
    ASSERT_NE(n, nullptr);
    // The bracket colour is (55, 215, 215), far from the tile, so one pixel is enough to tell
    // whether the bracket runs there.
    const QColor tile(200, 40, 40), zavorka(255 - 200, 255 - 40, 255 - 40);  // the bracket inverts the tile
    // Where the top bracket runs: 10 pixels above the tile's origin, from its left edge.
    const auto zavorkaNa = [&](int x, int y) { return n->grab().toImage().pixelColor(x, y) == zavorka; };
    ASSERT_TRUE(zavorkaNa(20 + 10, 20 - 10));
    const auto pohyb = [&](QPoint kam, Qt::MouseButtons tlacitka) {
        // The event is built by hand so that the test chooses which buttons count as held during
        // the move; sendEvent delivers it before returning.
        QMouseEvent e(QEvent::MouseMove, kam, n->mapToGlobal(kam), Qt::NoButton, tlacitka, Qt::NoModifier);
        QApplication::sendEvent(n, &e);
    };
    // This move comes before the press and must leave no trace. If the drag started from (80, 80)
    // instead of the press point, the tiles would end 20 pixels too far each way.
    pohyb(QPoint(80, 80), Qt::NoButton);
    QTest::mousePress(n, Qt::LeftButton, {}, QPoint(100, 100));
    // Two steps, 3,1 and then 4,4, add up to 7,5, so the origin goes from (20, 20) to (27, 25).
    // Adding the whole distance from the press at each step would give 10,6 and fail.
    pohyb(QPoint(103, 101), Qt::LeftButton);
    pohyb(QPoint(107, 105), Qt::LeftButton);
    QTest::mouseRelease(n, Qt::LeftButton, {}, QPoint(107, 105));
    EXPECT_TRUE(zavorkaNa(27 + 10, 25 - 10));
    EXPECT_FALSE(zavorkaNa(20 + 10, 20 - 10));
    // The old place shows plain tile again, so the bracket was moved and not drawn a second time.
    EXPECT_EQ(n->grab().toImage().pixelColor(20 + 10, 20 - 10), tile);
    // Without the button held the pointer only passes over.
    pohyb(QPoint(150, 150), Qt::NoButton);
    EXPECT_TRUE(zavorkaNa(27 + 10, 25 - 10));
    d.reject();
}

TEST(TexturaVlastniFiltr, FormatyFreeImage) {
    const QString f = TexturaVlastni::FreeImageFilterList();
    const QStringList casti = f.split(QLatin1Char('|'));
    // The list is pairs of description and masks: one pair for all formats together, then one for
    // each format, at indexes 2 + 2i and 3 + 2i.
    ASSERT_EQ(casti.size(), 2 + 2 * Obrazek::PocetFormatu());
    EXPECT_EQ(casti[0], QStringLiteral("All supported formats"));
    // Two bare masks of the unknown format come before those of format 0.
    EXPECT_TRUE(casti[1].startsWith(QStringLiteral("*.;*.;") + Obrazek::MaskyFormatu(0) + QLatin1Char(';')));
    for (int i = 0; i < Obrazek::PocetFormatu(); ++i) {
        EXPECT_EQ(casti[2 + 2 * i], Obrazek::PopisFormatu(i) + QLatin1Char('(') + Obrazek::MaskyFormatu(i) +
                                        QLatin1Char(')'));
        EXPECT_EQ(casti[3 + 2 * i], Obrazek::MaskyFormatu(i));
        EXPECT_TRUE(casti[1].contains(Obrazek::MaskyFormatu(i)));
    }
    // The Qt form has one entry per filter with the masks in brackets, separated by spaces. The
    // bare "*." masks of the first form must not get into it.
    const QStringList qt = TexturaVlastni::FiltryDialogu();
    ASSERT_EQ(qt.size(), 1 + Obrazek::PocetFormatu());
    EXPECT_TRUE(qt[0].startsWith(QStringLiteral("All supported formats (*.")));
    EXPECT_FALSE(qt[0].contains(QStringLiteral("*. ")));
    EXPECT_TRUE(qt[0].contains(QStringLiteral(" *.png")));
}

// The categories the box offers go by the Czech alphabet: "Čtverce" after "Cihly", not after "Zdi".
TEST_F(TexturaVlastniOkno, CategoriesOfferedInCzechOrder) {
    // Added in an order that is neither the Czech one nor that of the character codes, where "Č"
    // comes after "Z", so neither insertion order nor a plain string comparison passes.
    const char *kategorie[] = {"Zdi", "Čtverce", "Cihly"};
    for (int i = 0; i < 3; ++i) {
        // Each picture gets its own red value, 40, 80 and 120; equal pictures would be refused as
        // duplicates and the list would not reach three.
        const QString obr = NovyObrazek(QStringLiteral("obr%1.png").arg(i), 32, 32, qRgb(40 * (i + 1), 90, 60));
        Pridej(obr, QStringLiteral("Textura %1").arg(i), QString::fromUtf8(kategorie[i]));
    }
    ASSERT_EQ(VlastniTextury::GlobalniDefinice().Count(), 3);
    vybrat = NovyObrazek(QStringLiteral("dalsi.png"), 32, 32, qRgb(10, 200, 30));
    tDefiniceVlastniTextury def;
    TTexturaVlastniForm d;
    d.Nastav(&def, true);
    Ukaz(d);
    QStringList nabidnuto;
    for (int k = 0; k < d.eKategorie->count(); ++k) nabidnuto << d.eKategorie->itemText(k);
    EXPECT_EQ(nabidnuto.join(u'|').toStdString(), "Cihly|Čtverce|Zdi");
    QTest::mouseClick(d.btnStorno, Qt::LeftButton);
}
