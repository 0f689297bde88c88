// The property dialog of the shapefile underlay, driven offscreen.
#include <gtest/gtest.h>
#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>

#include "ShpBajty.h"
#include "common/Lokalizace.h"
#include "common/ZaznamDialogu.h"
#include "exchange/geodesy/Souradnice.h"
#include "exchange/shapefile/EsriShp.h"
#include "exchange/shapefile/VlozenyPodkladShp.h"
#include "exchange/shapefile/ui/VlozenyPodkladShpForm.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "common/Registrovano.h"
#include "common/Cekani.h"

using namespace ShpBajty;

namespace {

// Each test builds a project with one or two underlays, hands them to the form through Nastav or
// Nastav1, works its fields and buttons as a user would, and then compares the widgets, the
// underlays and the recorded messages. Small files are written into a temporary folder and reach
// the form through a replaced file search, which answers from a queue. Answers to message boxes
// are likewise queued in tZaznamDialogu before the click that raises them. Values are expected in
// the underlay only after an OK that closes the form, and a refused OK must leave it as it was.
QString ZapisShp(QTemporaryDir &dir, const QByteArray &data, const char *nazev) {
    const QString c = dir.filePath(QString::fromLatin1(nazev));
    QFile f(c);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    // With its attribute table (no records): a set without one is told as such.
    QFile dbf(c.left(c.size() - 4) + QStringLiteral(".dbf"));
    dbf.open(QIODevice::WriteOnly);
    dbf.write(Dbf({"A"}, {5}, {}));
    return c;
}

// The file search answers from a queue of paths; an empty path cancels.
struct tFalesneHledani {
    std::deque<QString> odpovedi;
    int pocet = 0;
    // Member initialisers run before the constructor's body, so this keeps the hook that was in
    // place before the replacement below. The destructor puts it back, which matters because the
    // hook is shared by all forms and the lambda holds a pointer to this object.
    decltype(TVlozenyPodkladShpForm::VyberSouboru) predchozi = TVlozenyPodkladShpForm::VyberSouboru;
    tFalesneHledani() {
        TVlozenyPodkladShpForm::VyberSouboru = [this](QWidget *, const QString &) {
            ++pocet;
            if (odpovedi.empty()) return QString();
            QString o = odpovedi.front();
            odpovedi.pop_front();
            return o;
        };
    }
    ~tFalesneHledani() { TVlozenyPodkladShpForm::VyberSouboru = predchozi; }
};

// The underlays are built on the project and the selection is given their addresses, so the
// project is declared first and destroyed last, and an object of this type must stay where it was
// made. With n = 1 the second underlay exists but is not selected.
struct tSestava {
    tProjekt projekt;
    tOkno okno;
    tVlozenyPodkladShp a{&projekt}, b{&projekt};
    tVyber v;
    explicit tSestava(int n) {
        okno.Projekt = &projekt;
        v.Add(&a, false);
        if (n > 1) v.Add(&b, false);
    }
};

} // namespace

TEST(VlozenyPodkladShpForm, RozpoznaniPosunuVJtsk) {
    // The recommended angle is expected with a decimal comma, so the Czech locale is set before
    // the form is made and stays in scope to the end of the test.
    tLokalizace cesky(tLokalizace::Cesky());
    struct Pripad {
        const char *x, *y;
        QString doporuceni;
    } pripady[] = {
        {"-742000", "-1043000", QStringLiteral("-7,8148685143")},
        {"-742000", "-742000", QString()},      // Y must lie below -910 000
        {"-1043000", "-742000", QString()},     // X must lie above Y
        {"-742000", "-1043000+", QString()},    // a bad expression recommends nothing
        {"-100000", "-1043000", QString()},     // X outside the range
    };
    // One form serves all the cases. The first one produces a recommendation, so those after it
    // also prove that an unsuitable shift takes the old text away and disables the button again.
    tSestava s(1);
    TVlozenyPodkladShpForm f;
    f.Nastav(&s.v, &s.okno, false);
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.x + std::string(" ") + p.y);
        f.ePosunX->setText(QString::fromLatin1(p.x));
        f.ePosunY->setText(QString::fromLatin1(p.y));
        EXPECT_EQ(f.eRotaceDoporucena->text(), p.doporuceni);
        EXPECT_EQ(f.PosunOdhadnutNaJtsk, !p.doporuceni.isEmpty());
        EXPECT_EQ(f.bPrevzitDoporuceneOtoceni->isEnabled(), !p.doporuceni.isEmpty());
    }
    // The last case left the form without a recommendation and with the button disabled, so a
    // recognised shift has to be entered again before the click.
    f.ePosunX->setText(QStringLiteral("-742000"));
    f.ePosunY->setText(QStringLiteral("-1043000"));
    QTest::mouseClick(f.bPrevzitDoporuceneOtoceni, Qt::LeftButton);
    EXPECT_EQ(f.eRotace->text(), QStringLiteral("-7,8148685143"));
}

// X and Y become the middle of the extent with the fraction cut off: (500 + 700) / 2 = 600, (20 +
// 31) / 2 = 25.5 gives 25, and (-7 + 0) / 2 = -3.5 gives -3. Z takes the middle only in the case
// whose minimum is above zero, (100 + 110) / 2 = 105; minima of 0 and -4 are expected unchanged.
TEST(VlozenyPodkladShpForm, PosunPodleExtremu) {
    struct Pripad {
        std::vector<double> ext;  // xmin, ymin, xmax, ymax, zmin, zmax
        QString x, y, z;
    } pripady[] = {
        {{500, 20, 700, 31, 0, 10}, "600", "25", "0"},
        {{500, 20, 700, 31, 100, 110}, "600", "25", "105"},
        {{-5, -7, 0, 0, -4, 2}, "-2", "-3", "-4"},  // truncated toward zero; a negative Z minimum stays
    };
    tFalesneHledani hledani;
    QTemporaryDir dir;
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.x.toStdString() + " " + p.z.toStdString());
        auto ext = p.ext;
        // The header holds eight extents, while the cases give six; the last two, the range of M,
        // are filled with zeros.
        ext.resize(8, 0.0);
        // A header without records is enough here, since the extents are read from the header.
        // Every case writes over the same e.shp, and its base name is what the note is expected to
        // become.
        const QString soubor = ZapisShp(dir, Hlavicka(11, ext), "e.shp");
        tSestava s(1);
        TVlozenyPodkladShpForm f;
        f.Nastav(&s.v, &s.okno, false);
        f.show();
        hledani.odpovedi = {soubor};
        QTest::mouseClick(f.bNajitSoubor, Qt::LeftButton);
        ASSERT_TRUE(f.TmpEsri);
        EXPECT_EQ(f.eSoubor->text(), soubor);
        EXPECT_EQ(f.ePoznamkaKPodkladu->text(), QStringLiteral("e"));
        // QString::arg without the L flag formats numbers with a decimal point whatever the
        // locale, so 700 is expected as "700.00".
        EXPECT_EQ(f.lMaxX->text(), QStringLiteral("%1").arg(ext[2], 0, 'f', 2));
        QTest::mouseClick(f.bPosunPodleExtremu, Qt::LeftButton);
        EXPECT_EQ(f.ePosunX->text(), p.x);
        EXPECT_EQ(f.ePosunY->text(), p.y);
        EXPECT_EQ(f.ePosunZ->text(), p.z);
    }
}

TEST(VlozenyPodkladShpForm, NezobrazovanyTypSeRekneUTypuAPriVyberu) {
    // Picking a file whose shapes the underlay cannot draw tells it once, and the type field
    // names the type and says it is not drawn; a file the underlay draws says nothing.
    QByteArray m;
    // The smallest record of this type: the type number, then 36 zero bytes for the box of four
    // doubles (32) and the point count (4), which makes it a multipoint with no points.
    Le32(m, 28);
    m.append(36, '\0');
    // The same length as the record above but with an undefined type number, so only the type can
    // be the cause of the warning.
    QByteArray neznamy;
    Le32(neznamy, 65025);
    neznamy.append(36, '\0');
    struct Pripad {
        const char *nazev;
        QByteArray data;
        QString typ;
        // Part of the expected warning, naming the type that is not drawn and how many records
        // have it. A null pointer means that no message may appear.
        const char *vZprave;
    } const pripady[] = {
        {"PolygonZ", Hlavicka(15) + Zaznam(1, Casti(15, {0}, {{0, 0}, {1, 0}, {0, 1}, {0, 0}})),
         QStringLiteral("PolygonZ (15) – program tvary tohoto typu nezobrazuje"), "PolygonZ (15), záznamů: 1"},
        {"points among MultiPointM", Hlavicka(1) + Zaznam(1, Bod(1, 1)) + Zaznam(2, m),
         QStringLiteral("bod - Point (1) – některé tvary souboru program nezobrazuje"), "MultiPointM (28), záznamů: 1"},
        {"points", Hlavicka(1) + Zaznam(1, Bod(1, 1)), QStringLiteral("bod - Point (1)"), nullptr},
        // A header type no format defines over points that are drawn: the type as the file
        // gives it, and nothing to warn of.
        {"an unknown header type over points", Hlavicka(65025) + Zaznam(1, Bod(1, 1)) + Zaznam(2, Bod(2, 2)),
         QStringLiteral("neznámý typ - Unknown (65025)"), nullptr},
        {"records of an unknown type among points", Hlavicka(1) + Zaznam(1, Bod(1, 1)) + Zaznam(2, neznamy) + Zaznam(3, neznamy),
         QStringLiteral("bod - Point (1) – některé tvary souboru program nezobrazuje"),
         "neznámý typ - Unknown (65025), záznamů: 2"},
        {"only records of an unknown type", Hlavicka(65025) + Zaznam(1, neznamy),
         QStringLiteral("neznámý typ - Unknown (65025) – program tvary tohoto typu nezobrazuje"),
         "neznámý typ - Unknown (65025), záznamů: 1"},
    };
    tFalesneHledani hledani;
    QTemporaryDir dir;
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A fresh recorder for each case, so the count of messages below covers this file alone.
        tZaznamDialogu zaznam;
        const QString soubor = ZapisShp(dir, p.data, "t.shp");
        tSestava s(1);
        TVlozenyPodkladShpForm f;
        f.Nastav(&s.v, &s.okno, false);
        f.show();
        hledani.odpovedi = {soubor};
        QTest::mouseClick(f.bNajitSoubor, Qt::LeftButton);
        ASSERT_EQ(hledani.pocet, 1);
        // The fake search is shared by all the cases, so its counter goes back to zero for the
        // check of exactly one search in the next round.
        hledani.pocet = 0;
        ASSERT_TRUE(f.TmpEsri);
        EXPECT_EQ(f.eShapeType->text(), p.typ);
        // The type shows whole in its field, the longest of these texts too.
        if (f.layout()) f.layout()->activate();
        // A field's width is settled only once the layout has been worked out, hence the
        // activation just before. The text is then measured in the field's own font against the
        // room inside its frame.
        EXPECT_LE(f.eShapeType->fontMetrics().horizontalAdvance(p.typ), f.eShapeType->contentsRect().width() - 6)
            << f.eShapeType->width();
        EXPECT_LE(f.width(), 1280);
        EXPECT_LE(f.height(), 800);
        // Without a warning the tooltip just repeats the type; with one it carries the whole
        // message, so the user can read it again after the message box is gone.
        if (!p.vZprave) {
            EXPECT_TRUE(zaznam.Texty().isEmpty()) << zaznam.Texty().join('|').toStdString();
            EXPECT_EQ(f.eShapeType->toolTip(), p.typ);
            continue;
        }
        ASSERT_EQ(zaznam.Texty().size(), 1);
        const QString zprava = zaznam.Texty()[0];
        EXPECT_TRUE(zprava.startsWith(QStringLiteral("Soubor ESRI \"%1\" obsahuje tvary typu, který program nezobrazuje: ")
                                          .arg(soubor)))
            << zprava.toStdString();
        EXPECT_TRUE(zprava.contains(QString::fromUtf8(p.vZprave))) << zprava.toStdString();
        EXPECT_EQ(f.eShapeType->toolTip(), zprava);
    }
}

TEST(VlozenyPodkladShpForm, ViceprvkuNechavaOdlisneHodnoty) {
    tZaznamDialogu zaznam;
    // Both underlays are selected. Some properties are set apart and others alike, because the
    // form shows a common value, leaves a differing one blank and must tell the two apart again on
    // OK.
    tSestava s(2);
    s.a.PosunX = 10;
    s.b.PosunX = 20;
    s.a.SymbolBodu = kSymbolTecka;
    s.b.SymbolBodu = kSymbolCtverec;
    s.a.Zobrazit3D = true;
    s.a.Rotace = s.b.Rotace = 3;
    s.a.Soubor = QStringLiteral("/a.shp");
    s.b.Soubor = QStringLiteral("/b.shp");
    TVlozenyPodkladShpForm f;
    f.Nastav(&s.v, &s.okno, false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Připojený podklad SHP (shape file) [2]"));
    EXPECT_TRUE(f.ePosunX->text().isEmpty());
    EXPECT_EQ(f.ePosunY->text(), QStringLiteral("0"));
    EXPECT_EQ(f.eRotace->text(), QStringLiteral("3"));
    EXPECT_TRUE(f.eSoubor->text().isEmpty());
    // Differing values show in each kind of control in its own way: an empty text, -1 for the
    // symbol and a partly checked box. A property that agrees, such as the 2D display, shows its
    // value.
    EXPECT_EQ(f.frSymbolBodu->Hodnota(), -1);
    EXPECT_EQ(f.eZobrazit3D->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f.eZobrazit2D->checkState(), Qt::Checked);
    // The field takes an expression, and its result 8 must reach both underlays, although only
    // this one field was edited.
    f.ePosunY->setText(QStringLiteral("2*4"));
    f.show();
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(zaznam.zaznamy.empty()) << zaznam.Texty().join('|').toStdString();
    // Fields left blank or partly checked are not written, so each underlay keeps its own shift,
    // symbol, 3D setting and path.
    EXPECT_EQ(s.a.PosunX, 10);
    EXPECT_EQ(s.b.PosunX, 20);
    EXPECT_EQ(s.a.PosunY, 8);
    EXPECT_EQ(s.b.PosunY, 8);
    EXPECT_EQ(s.a.SymbolBodu, kSymbolTecka);
    EXPECT_EQ(s.b.SymbolBodu, kSymbolCtverec);
    EXPECT_TRUE(s.a.Zobrazit3D);
    EXPECT_FALSE(s.b.Zobrazit3D);
    EXPECT_EQ(s.a.Soubor, QStringLiteral("/a.shp"));
    EXPECT_EQ(s.b.Soubor, QStringLiteral("/b.shp"));
}

TEST(VlozenyPodkladShpForm, ChybneCisloNicNezapise) {
    tZaznamDialogu zaznam;
    tSestava s(1);
    s.a.PosunZ = 4;
    TVlozenyPodkladShpForm f;
    f.Nastav(&s.v, &s.okno, false);
    // A valid change is entered together with the wrong number on purpose: if values were written
    // one by one before all were checked, PosunZ would end as 7 instead of staying 4.
    f.ePosunZ->setText(QStringLiteral("7"));
    f.eSymbolBodu2DVelikostPx->setText(QStringLiteral("1,5x"));
    f.show();
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Půdorys – velikost symbolu bodů: hodnota „1,5x“ (celé číslo) je chybně "
                                                         "zadána. Zadejte celé číslo od 0 do 100000 px.")});
    EXPECT_EQ(s.a.PosunZ, 4);
}

TEST(VlozenyPodkladShpForm, OtazkyJtsk) {
    tLokalizace cesky(tLokalizace::Cesky());
    const QString otazka1 = QStringLiteral(
        "Podle zadaného posunu se zdá, že podklad je v souřadném systému S-JTSK. Protože souřadný systém S-JTSK "
        "nemá sever nahoře, je doporučeno použít otočení podkladu o -7,8148685143°, aby sever byl nahoře a mohli "
        "jste využít např. webové mapové služby. Vámi zadané otočení je 0°. Chcete raději použít doporučenou "
        "hodnotu -7,8148685143°?");
    const QString otazka2 = QStringLiteral(
        "Pozemek dosud nemá vyplněnou GPS pozici. U právě připojovaného podkladu jste zadali posun, který vypadá "
        "jako S-JTSK souřadnice. Chcete podle tohoto posunu nastavit pozici pozemku, abyste mohli např. využít "
        "webové mapové služby? (Pokud v budoucnu upravíte posun podkladu, nezapomeňte, už ručně, nastavit pozici "
        "pozemku podle nového posunu!)");
    struct Pripad {
        const char *nazev;
        // Answers in the order of the questions, rotation first and position second: 1 is yes, 0
        // is no and -1 is cancel. A cancel on either question keeps the form open, so after a
        // cancelled first question the second must not appear.
        std::deque<int> odpovedi;
        QStringList otazky;
        bool zavreno;
        bool rotaceDoporucena;
        bool gps;
    } pripady[] = {
        {"cancel on the rotation keeps the dialog", {-1}, {otazka1}, false, false, false},
        {"yes, yes", {1, 1}, {otazka1, otazka2}, true, true, true},
        {"no, cancel on the position", {0, -1}, {otazka1, otazka2}, false, false, false},
        {"no, no", {0, 0}, {otazka1, otazka2}, true, false, false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tZaznamDialogu zaznam;
        zaznam.odpovedi = p.odpovedi;
        tSestava s(1);
        TVlozenyPodkladShpForm f;
        f.Nastav(&s.v, &s.okno, false);
        f.ePosunX->setText(QStringLiteral("-742000"));
        f.ePosunY->setText(QStringLiteral("-1043000"));
        f.show();
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_EQ(zaznam.Texty(), p.otazky);
        EXPECT_EQ(f.result() == ModalniVysledek::mrOk, p.zavreno);
        // The rotation is compared only where the form closed, as an open form has not written
        // anything yet. After a no it keeps the 0 that was entered.
        if (p.zavreno) EXPECT_NEAR(s.a.Rotace, p.rotaceDoporucena ? -7.8148685143 : 0, 1e-6);
        EXPECT_EQ(s.projekt.Vykres.JeGpsPoziceZadana(), p.gps);
        if (p.gps) {
            // The position lies in the middle of Bohemia, where the shift points.
            EXPECT_NEAR(s.projekt.Vykres.GpsPoziceSirka, 49.9, 0.6);
            EXPECT_NEAR(s.projekt.Vykres.GpsPoziceDelka, 14.9, 1.0);
        }
    }
}

// Yes to placing the plot, then a wrong number: the dialog stays open and the project has
// not been given a position that a Storno afterwards would leave behind.
TEST(VlozenyPodkladShpForm, ChybneCisloPoOtazkachPozemekNeumisti) {
    tLokalizace cesky(tLokalizace::Cesky());
    tZaznamDialogu zaznam;
    // One yes for the recommended rotation and one for placing the plot; both questions come
    // before the wrong size is reported, which makes the three texts checked below.
    zaznam.odpovedi = {1, 1};
    tSestava s(1);
    TVlozenyPodkladShpForm f;
    f.Nastav(&s.v, &s.okno, false);
    f.show();
    // The fields are filled by focus and key presses here, not by setText, so the form must be on
    // the screen first. Focus is also checked afterwards: it has to end in the faulty field.
    ASSERT_TRUE(Cekani::Ukazano(&f));
    for (auto [pole, text] : {std::pair{f.ePosunX, "-742000"}, std::pair{f.ePosunY, "-1043000"},
                              std::pair{f.eSymbolBodu3DVelikostM, "2,5m"}}) {
        pole->setFocus();
        pole->selectAll();
        QTest::keyClicks(pole, QString::fromLatin1(text));
    }
    QTest::mouseClick(f.OK, Qt::LeftButton);
    const QStringList texty = zaznam.Texty();
    ASSERT_EQ(texty.size(), 3) << texty.join('|').toStdString();
    EXPECT_EQ(texty[2], QStringLiteral("3D zobrazení – velikost symbolu bodů: hodnota „2,5m“ (desetinné číslo) je chybně "
                                       "zadána. Zadejte číslo od 0 do 100\u00A0000 m."));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.eSymbolBodu3DVelikostM);
    // The yes was given but the form did not close, so neither the project's position nor the
    // underlay's shift may have changed.
    EXPECT_FALSE(s.projekt.Vykres.JeGpsPoziceZadana());
    EXPECT_EQ(s.a.PosunX, 0);
    // Mended and confirmed again, both are written.
    f.eSymbolBodu3DVelikostM->selectAll();
    QTest::keyClicks(f.eSymbolBodu3DVelikostM, QStringLiteral("2"));
    zaznam.odpovedi = {1};
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_TRUE(s.projekt.Vykres.JeGpsPoziceZadana());
    EXPECT_EQ(s.a.PosunX, -742000);
    EXPECT_EQ(s.a.SymbolBodu3DVelikostM, 2);
}

TEST(VlozenyPodkladShpForm, PosunMimoUzemiJtskPozemekNeumisti) {
    // A shift of the S-JTSK look whose X lies 350 km south of the countries: the plot gets no
    // position far away; the user is told which point and the dialog stays open to mend it.
    tLokalizace cesky(tLokalizace::Cesky());
    tZaznamDialogu zaznam;
    zaznam.odpovedi = {1};
    tSestava s(1);
    TVlozenyPodkladShpForm f;
    f.Nastav(&s.v, &s.okno, false);
    f.ePosunX->setText(QStringLiteral("-742000"));
    f.ePosunY->setText(QStringLiteral("-1390000"));
    ASSERT_FALSE(f.eRotaceDoporucena->text().isEmpty()) << "taken for an S-JTSK shift";
    // With the recommended rotation already filled in, the rotation question does not come up. The
    // single queued yes therefore answers the position question, which is the first text recorded.
    f.eRotace->setText(f.eRotaceDoporucena->text());
    f.show();
    QTest::mouseClick(f.OK, Qt::LeftButton);
    const QStringList texty = zaznam.Texty();
    ASSERT_EQ(texty.size(), 2) << texty.join('|').toStdString();
    EXPECT_TRUE(texty[0].startsWith(QStringLiteral("Pozemek dosud nemá vyplněnou GPS pozici.")));
    // The shift carries the negated coordinates, so the point named to the user has both signs
    // turned: -742000 and -1390000 become 742000 and 1390000.
    EXPECT_EQ(texty[1], ZpravaJtskNelzePrevest(tBod{742000, 1390000}));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(s.projekt.Vykres.JeGpsPoziceZadana());
    EXPECT_EQ(s.a.PosunY, 0) << "nothing applied half way";
}

TEST(VlozenyPodkladShpForm, ZruseniPrvnihoHledaniNovehoPodkladu) {
    struct Pripad {
        const char *nazev;
        bool novy;
        int zruseni;  // searches cancelled in a row
        bool zavreno;
    } pripady[] = {
        {"new, first search cancelled", true, 1, true},
        {"existing, first search cancelled", false, 1, false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        tFalesneHledani hledani;
        tSestava s(1);
        TVlozenyPodkladShpForm f;
        // The last argument marks the underlay as new. That alone decides the outcome here:
        // cancelling the first search gives up a new underlay and closes the form, while an
        // existing one stays open for editing.
        f.Nastav1(&s.a, &s.okno, p.novy);
        f.show();
        QTest::mouseClick(f.bNajitSoubor, Qt::LeftButton);
        ASSERT_EQ(hledani.pocet, 1);
        // A cancelled search counts as the first one too, so the flag is set in both cases.
        EXPECT_TRUE(f.NeniPrvne);
        Cekani::Obehni();
        EXPECT_EQ(f.result() == ModalniVysledek::mrCancel, p.zavreno);
        EXPECT_EQ(f.isVisible(), !p.zavreno);
    }
    // A later cancelled search of a new underlay leaves the dialog open.
    tFalesneHledani hledani;
    QTemporaryDir dir;
    // Only one path is queued: the first click picks it, and the second finds the queue empty,
    // which is a cancel. The form has had its first search by then and must stay open.
    hledani.odpovedi = {ZapisShp(dir, Hlavicka(1, {0, 0, 1, 1}), "p.shp")};
    tSestava s(1);
    TVlozenyPodkladShpForm f;
    f.Nastav1(&s.a, &s.okno, true);
    f.show();
    QTest::mouseClick(f.bNajitSoubor, Qt::LeftButton);
    QTest::mouseClick(f.bNajitSoubor, Qt::LeftButton);
    Cekani::Obehni();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(hledani.pocet, 2);
}

// F3 from any field opens the file search; the picked file names the note, which takes the
// focus with its text selected so that typing replaces it.
TEST(VlozenyPodkladShpForm, F3HledaSouborAPojmenujePoznamku) {
    tFalesneHledani hledani;
    QTemporaryDir dir;
    const QString soubor = ZapisShp(dir, Hlavicka(1, {500, 10, 700, 30}), "zahrada.shp");
    hledani.odpovedi = {soubor};
    tSestava s(1);
    TVlozenyPodkladShpForm f;
    f.Nastav1(&s.a, &s.okno, true);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    f.activateWindow();
    f.eRotace->setFocus();
    QTest::keyClick(f.eRotace, Qt::Key_F3);
    ASSERT_EQ(hledani.pocet, 1);
    EXPECT_EQ(f.eSoubor->text(), soubor);
    EXPECT_EQ(f.ePoznamkaKPodkladu->text(), QStringLiteral("zahrada"));
    EXPECT_EQ(QApplication::focusWidget(), f.ePoznamkaKPodkladu);
    EXPECT_EQ(f.ePoznamkaKPodkladu->selectedText(), QStringLiteral("zahrada"));
    EXPECT_EQ(f.lMinX->text(), QStringLiteral("500.00"));
    // The picked name is still selected, so the typed word replaces it; had the selection been
    // lost, the note would hold both words.
    QTest::keyClicks(f.ePoznamkaKPodkladu, QStringLiteral("Parcela"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(s.a.Soubor, soubor);
    EXPECT_EQ(s.a.PoznamkaKPodkladu, QStringLiteral("Parcela"));
}

TEST(VlozenyPodkladShpForm, KodovaniPodleSadyPriVyberuSouboru) {
    // Picking a set (or typing its path into the field) starts the encoding where its ".cpg"
    // or its table's language byte says; a set that names none leaves the choice as it was.
    // The ".cpg" may begin with UTF-8's byte-order mark and have its extension in any case.
    struct Pripad {
        const char *cpg;  // nullptr: no ".cpg"
        int jazyk;        // the table's language byte; -1: no table
        // Positions in the encoding list: 0 is Windows-1250 and 1 is UTF-8. Most cases start from
        // the other value, so that a choice that was never made would show.
        int pocatecni, ocekavane;
        // The defaults let the plain cases stop after four values; only those about the
        // extension's case or a typed path give more.
        const char *jmenoCpg = "s.cpg";
        bool napsat = false;  // the path typed into the field instead of picked
    } const pripady[] = {
        {"UTF-8\r\n", -1, 0, 1}, {"65001", -1, 0, 1}, {"utf8", 0xC8, 0, 1}, {"1250", -1, 1, 0},
        {nullptr, 0xC8, 1, 0},   {nullptr, 0x57, 1, 1}, {nullptr, -1, 0, 0}, {"ISO-8859-7", 0xC8, 1, 1},
        {"\xEF\xBB\xBFUTF-8", 0xC8, 0, 1}, {"UTF-8", -1, 0, 1, "s.CPG"}, {"UTF-8", 0xC8, 0, 1, "s.Cpg"},
        {"UTF-8", 0xC8, 0, 1, "s.cpg", true}, {"\xEF\xBB\xBF" "1250", -1, 1, 0, "s.Cpg", true},
    };
    // The ".cpg" goes before the table: "utf8" beside the byte 0xC8 gives 1, though that byte
    // alone gives 0. A ".cpg" naming an encoding the list does not have, as ISO-8859-7, leaves the
    // start value 1 and does not fall back to the byte.
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << (p.cpg ? p.cpg : "-") << " " << p.jazyk << " " << p.jmenoCpg
                                        << (p.napsat ? " typed" : " picked"));
        QTemporaryDir dir;
        tFalesneHledani hledani;
        const QString shp = ZapisShp(dir, Hlavicka(1, {0, 0, 1, 1}), "s.shp");
        hledani.odpovedi = {shp};
        if (p.cpg) ZapisShp(dir, p.cpg, p.jmenoCpg);
        // ZapisShp also puts a plain table next to whatever it writes, so the table with the
        // language byte has to come after both the ".shp" and the ".cpg".
        if (p.jazyk >= 0) {
            QByteArray dbf = Dbf({"A"}, {5}, {});
            // Byte 29 of a dBase header holds the language driver; Dbf leaves it zero.
            dbf[29] = char(p.jazyk);
            ZapisShp(dir, dbf, "s.dbf");
        }
        tSestava s(1);
        s.a.KodovaniZnakuVDbf = uint8_t(p.pocatecni);
        TVlozenyPodkladShpForm f;
        f.Nastav1(&s.a, &s.okno, false);
        ASSERT_EQ(f.eKodovaniZnakuVDbf->currentIndex(), p.pocatecni);
        f.show();
        // A typed path takes effect when Tab leaves the field, and without any file search, which
        // the counter confirms. Key presses need an active window, hence the wait before the focus
        // is set.
        if (p.napsat) {
            f.activateWindow();
            ASSERT_TRUE(Cekani::Aktivni(&f));
            f.eSoubor->setFocus();
            f.eSoubor->selectAll();
            QTest::keyClick(f.eSoubor, Qt::Key_Delete);
            QTest::keyClicks(f.eSoubor, shp);
            QTest::keyClick(f.eSoubor, Qt::Key_Tab);
            EXPECT_EQ(hledani.pocet, 0);
        } else {
            QTest::mouseClick(f.bNajitSoubor, Qt::LeftButton);
            ASSERT_EQ(hledani.pocet, 1);
        }
        EXPECT_EQ(f.eKodovaniZnakuVDbf->currentIndex(), p.ocekavane);
        EXPECT_EQ(f.eKodovaniZnakuVDbf->currentText(), p.ocekavane ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1250"));
    }
}

TEST(VlozenyPodkladShpForm, ChybaCteniSouboruNechaDialogPouzitelny) {
    tZaznamDialogu zaznam;
    tFalesneHledani hledani;
    QTemporaryDir dir;
    const QString spatny = ZapisShp(dir, QByteArray("tohle neni shapefile"), "spatny.shp");
    const QString dobry = ZapisShp(dir, Hlavicka(1, {1, 2, 3, 4}), "dobry.shp");
    // The unreadable file comes first, so the second pick shows that the same form recovers from
    // the failure.
    hledani.odpovedi = {spatny, dobry};
    tSestava s(1);
    TVlozenyPodkladShpForm f;
    f.Nastav1(&s.a, &s.okno, true);
    f.show();
    QTest::mouseClick(f.bNajitSoubor, Qt::LeftButton);
    EXPECT_EQ(zaznam.zaznamy.size(), 1u);
    EXPECT_FALSE(f.TmpEsri);
    // With no file loaded the extents show an asterisk in place of numbers.
    EXPECT_EQ(f.lMaxX->text(), QStringLiteral("*"));
    Cekani::Obehni();
    // The underlay is new and this was its first search, but a file that fails to load is not a
    // cancelled search, so the form must not close.
    EXPECT_TRUE(f.isVisible());
    QTest::mouseClick(f.bNajitSoubor, Qt::LeftButton);
    ASSERT_TRUE(f.TmpEsri);
    EXPECT_EQ(f.eShapeType->text(), EsriTypTvaruText(kEsriPoint));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(s.a.Soubor, dobry);
    // The note was filled from the first pick, even though that file could not be read, and the
    // second pick does not replace a note that already has text.
    EXPECT_EQ(s.a.PoznamkaKPodkladu, QStringLiteral("spatny"));
}

TEST(VlozenyPodkladShpForm, RegistraceFormulare) {
    // Clears the current registration and keeps it for the end, so the form created below can only
    // come from the registration made by this test.
    auto predchozi = KodyPrvku::RegistrujFormular(kpVlozenyPodkladShp, {});
    // Held in an optional so that its end can be chosen: the reset below destroys it before the
    // earlier registration is put back.
    std::optional<tRegistrovano<tKrokRegistrace::FormulareShp>> registrace(std::in_place);
    std::unique_ptr<QDialog> d(VytvorFormularPrvku(kpVlozenyPodkladShp));
    // The cast gives null both for a form of another class and for no form at all, so either
    // failure is reported here without a crash.
    EXPECT_TRUE(dynamic_cast<TVlozenyPodkladShpForm *>(d.get()));
    registrace.reset();
    KodyPrvku::RegistrujFormular(kpVlozenyPodkladShp, predchozi);
}

TEST(VlozenyPodkladShpForm, RadkySymboluMajiObrazkySymbolu) {
    TfrZobrazeniBoduFrame ramecek;
    ASSERT_EQ(ramecek.eSymbol->count(), 6);
    // Whether the symbol's picture has ink within a pixel of (x, y), counted from the top left.
    auto tmavy = [](const QImage &i, int x, int y) {
        // Looks at a square of 3 by 3 pixels, which allows for small shifts and smoothing in the
        // drawing. The probed points must therefore lie between 1 and 14 to stay inside the 16 by
        // 16 picture.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                // Ink is a pixel that is both fairly opaque and dark, so neither a transparent
                // background nor a light fill counts.
                const QColor c = i.pixelColor(x + dx, y + dy);
                if (c.alpha() > 100 && c.lightness() < 100) return true;
            }
        return false;
    };
    struct tMisto {
        int x, y;
        bool inkoust;
    };
    // The rows follow the order of the items in the list. Blank places matter as much as inked
    // ones: the centre (8, 7) is inked for the dot and blank for the ring, and the corner (2, 2)
    // separates the ring from the square.
    const std::vector<tMisto> ocekavani[6] = {
        {{8, 7, true}, {8, 3, false}, {3, 7, false}, {3, 3, false}},                                  // tečka
        {{8, 2, true}, {14, 7, true}, {2, 7, true}, {8, 7, false}, {2, 2, false}},                    // kolečko
        {{3, 7, true}, {13, 7, true}, {8, 3, true}, {3, 3, false}, {13, 12, false}},                  // rovný křížek
        {{3, 3, true}, {12, 12, true}, {3, 12, true}, {8, 3, false}, {3, 7, false}},                  // šikmý křížek
        {{8, 2, true}, {8, 10, true}, {8, 6, false}, {2, 2, false}, {14, 2, false}},                  // trojúhelník
        {{2, 7, true}, {14, 7, true}, {8, 2, true}, {8, 13, true}, {8, 7, false}},                    // čtverec
    };
    std::vector<QImage> obrazky;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(ramecek.eSymbol->itemText(i).toStdString());
        const QIcon ikona = ramecek.eSymbol->itemIcon(i);
        ASSERT_FALSE(ikona.isNull());
        // A common pixel format lets the pictures be read and compared in the same way.
        const QImage o = ikona.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(o.size(), QSize(16, 16));
        for (const tMisto &b : ocekavani[i]) EXPECT_EQ(tmavy(o, b.x, b.y), b.inkoust) << b.x << ", " << b.y;
        // Compared with the earlier pictures only, and added to them afterwards, so that each pair
        // is checked once and no picture is compared with itself.
        for (const QImage &jiny : obrazky) EXPECT_NE(o, jiny) << "every symbol has a picture of its own";
        obrazky.push_back(o);
    }
}
