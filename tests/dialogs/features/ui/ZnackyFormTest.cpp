// The user symbol window and its dialogs: adding through the kind, description and editor
// steps (and cancelling each), drawing a vector symbol with the mouse, the vector editor's
// keys, element list, element style dialog, guide line and pointers, the fractal and
// picture editors, picking for a plant, and the library surviving a restart.
#include <QApplication>
#include <QBuffer>
#include <QTreeWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>
#include <map>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>

#include "canvas/Grafika.h"
#include "common/Uzivatel.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "core/ui/Barva.h"
#include "core/ui/Kurzory.h"
#include "core/ui/VyberBarvy.h"
#include "core/ui/DrawGrid.h"
#include "dialogs/features/ui/ZnackyForm.h"
#include "common/Cekani.h"
#include "common/ZaPripadu.h"

namespace {

// Answers the window's modal dialogs in order: each step gets the dialog and returns its result.
struct tOdpovedi {
    std::deque<std::function<int(QDialog &)>> kroky;
    std::vector<QString> titulky;
    tSpustDialog predchozi;
    tOdpovedi() {
        predchozi = NastavSpousteniDialogu([this](QDialog &d) {
            titulky.push_back(d.windowTitle());
            if (kroky.empty()) return int(QDialog::Rejected);
            auto k = std::move(kroky.front());
            kroky.pop_front();
            return k(d);
        });
    }
    ~tOdpovedi() { NastavSpousteniDialogu(predchozi); }
};

struct tDataZnacek {
    QTemporaryDir dir;
    tDataZnacek() {
        TZnackyForm::ZapomenStav();
        UzivatelskeZnackyDat::NastavSlozkuDat(dir.path());
        UzivatelskeZnacky().Polozky.clear();
        UzivatelskeZnacky().NejvyssiDaneID = 0;
        UzivatelskeZnacky().Zmenen = false;
    }
    ~tDataZnacek() {
        TZnackyForm::ZapomenStav();
        UzivatelskeZnacky().Polozky.clear();
        UzivatelskeZnacky().NejvyssiDaneID = 0;
        UzivatelskeZnacky().Zmenen = false;
        UzivatelskeZnackyDat::NastavSlozkuDat(QString());
    }
    QString Png(const QString &nazev, QColor barva, bool alfa) const {
        QImage i(16, 8, alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        i.fill(barva);
        if (alfa) i.setPixelColor(0, 0, Qt::transparent);
        const QString s = dir.filePath(nazev);
        i.save(s, "PNG");
        return s;
    }
};

int Prijmi(QDialog &) { return QDialog::Accepted; }
int Odmitni(QDialog &) { return QDialog::Rejected; }

std::function<int(QDialog &)> Typ(QRadioButton *TZnackaVyberTypuForm::*rb) {
    return [rb](QDialog &d) {
        auto &t = dynamic_cast<TZnackaVyberTypuForm &>(d);
        (t.*rb)->setChecked(true);
        t.Potvrd();
        return t.result();
    };
}

std::function<int(QDialog &)> Popis(const QString &nazev) {
    return [nazev](QDialog &d) {
        auto &p = dynamic_cast<TZnackaPopisForm &>(d);
        p.eNazev->setText(nazev);
        p.Potvrd();
        return p.result();
    };
}

QImage Nahled(tZnacka &z) {
    QImage img(80, 80, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    z.ZobrazProNahled(p, img.rect(), nullptr);
    p.end();
    return img;
}

QByteArray Bajty(const tZnacka &z) {
    TMemoryStream m;
    z.Put(m);
    return m.Data();
}

// Shows an editor so that its preview has a size and a scale.
template <class T> void Ukaz(T &ed) {
    ed.resize(900, 560);
    ed.show();
    ed.Nahled->grab();
}

} // namespace

TEST(ZnackyForm, EmptyLibraryAndCancelledAdds) {
    tDataZnacek data;
    // Cancelling any step of adding leaves the library as it was.
    const std::vector<std::vector<std::function<int(QDialog &)>>> pripady = {
        {Odmitni},
        {Typ(&TZnackaVyberTypuForm::rbFraktalni), Odmitni},
        {Typ(&TZnackaVyberTypuForm::rbFraktalni), Popis(QStringLiteral("A")), Odmitni},
    };
    for (size_t i = 0; i < pripady.size(); ++i) {
        SCOPED_TRACE(i);
        TZnackyForm f(nullptr);
        f.show();
        EXPECT_EQ(f.PocetRadku(), 1);
        EXPECT_TRUE(f.bPridat->isEnabled());
        for (QPushButton *b : {f.bUpravit, f.bOdstranit, f.bKopie, f.bVlastnosti, f.bPouzit}) EXPECT_FALSE(b->isEnabled());
        tOdpovedi o;
        for (const auto &k : pripady[i]) o.kroky.push_back(k);
        f.bPridat->click();
        EXPECT_EQ(o.titulky.size(), pripady[i].size());
        EXPECT_EQ(UzivatelskeZnacky().Count(), 0);
        EXPECT_FALSE(UzivatelskeZnacky().Zmenen);
        EXPECT_FALSE(f.ProvedenaZmena);
    }
}

TEST(ZnackyForm, AddDrawPickAndRestart) {
    tDataZnacek data;
    int prekresleni = 0;
    auto predchozi = TZnackyForm::PoZmene();
    TZnackyForm::PoZmene() = [&] { ++prekresleni; };
    {
        TZnackyForm f(nullptr);
        f.show();
        tOdpovedi o;
        // A vector symbol drawn with the mouse: a circle by dragging, a line by two clicks, its
        // first point clicked near the centre and snapped onto it.
        o.kroky = {Typ(&TZnackaVyberTypuForm::rbNormalni), Popis(QStringLiteral("Kreslená")), [](QDialog &d) {
                       auto &ed = dynamic_cast<TZnackaNormForm &>(d);
                       Ukaz(ed);
                       const QPoint c = ed.Nahled->rect().center();
                       const double k = ed.AktKoef;
                       ed.ePrichytavatKPrvkum->setChecked(false);
                       ed.eNovyElement->button(ElemKruznice)->setChecked(true);
                       const QPoint s = c + QPoint(int(k * 0.5), 0);
                       QTest::mousePress(ed.Nahled, Qt::LeftButton, {}, s);
                       QTest::mouseMove(ed.Nahled, s + QPoint(int(k * 0.3), 0));
                       QTest::mouseRelease(ed.Nahled, Qt::LeftButton, {}, s + QPoint(int(k * 0.3), 0));
                       ed.UkonciEditaci();
                       ed.eNovyElement->button(ElemCara)->setChecked(true);
                       QTest::mouseClick(ed.Nahled, Qt::LeftButton, {}, c + QPoint(4, -3));
                       QTest::mouseClick(ed.Nahled, Qt::LeftButton, {}, c + QPoint(0, int(-k * 0.8)));
                       ed.UkonciEditaci();
                       EXPECT_EQ(ed.Elem.Count(), 2);
                       ed.Potvrd();
                       return ed.result();
                   }};
        f.bPridat->click();
        ASSERT_EQ(UzivatelskeZnacky().Count(), 1);
        auto *v = dynamic_cast<tNormalniZnacka *>(UzivatelskeZnacky()[0]);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->id, 1);
        EXPECT_EQ(v->Popis, QStringLiteral("Kreslená"));
        ASSERT_EQ(v->Elementy.Count(), 2);
        auto *kr = dynamic_cast<tElementKruznice *>(v->Elementy[0]);
        ASSERT_TRUE(kr);
        EXPECT_NEAR(kr->xx, 0.5, 0.02);
        EXPECT_NEAR(kr->r, 0.3, 0.02);
        auto *ca = dynamic_cast<tElementCara *>(v->Elementy[1]);
        ASSERT_TRUE(ca);
        ASSERT_EQ(ca->PocetBodu(), 2);
        EXPECT_EQ(ca->Body[0].xx, 0);
        EXPECT_EQ(ca->Body[0].yy, 0);
        EXPECT_NEAR(ca->Body[1].yy, 0.8, 0.02);

        // A fractal proposed by "Navrhnout".
        o.kroky = {Typ(&TZnackaVyberTypuForm::rbFraktalni), Popis(QStringLiteral("Strom")), [](QDialog &d) {
                       auto &ed = dynamic_cast<TZnackaFraktForm &>(d);
                       ed.bNavrhnout->click();
                       ed.Potvrd();
                       return ed.result();
                   }};
        f.bPridat->click();
        // A picture imported from a PNG.
        const QString png = data.Png(QStringLiteral("z.png"), Qt::darkGreen, true);
        o.kroky = {Typ(&TZnackaVyberTypuForm::rbObrazkova), Popis(QStringLiteral("Obrázek")), [png](QDialog &d) {
                       auto &ed = dynamic_cast<TZnackaObrazkovaForm &>(d);
                       EXPECT_FALSE(ed.bOk->isEnabled());  // waits for a picture
                       EXPECT_TRUE(ed.OtevritObrazek(png));
                       EXPECT_TRUE(ed.bOk->isEnabled());
                       ed.Potvrd();
                       return ed.result();
                   }};
        f.bPridat->click();
        ASSERT_EQ(UzivatelskeZnacky().Count(), 3);
        EXPECT_EQ(UzivatelskeZnacky()[2]->id, 3);
        EXPECT_TRUE(f.ProvedenaZmena);
        f.reject();
    }
    EXPECT_EQ(prekresleni, 1);
    // Closing after a change wrote the file.
    EXPECT_FALSE(UzivatelskeZnacky().Zmenen);
    std::vector<QImage> pred;
    std::vector<QByteArray> bajty;
    for (int i = 0; i < UzivatelskeZnacky().Count(); ++i) {
        pred.push_back(Nahled(*UzivatelskeZnacky()[i]));
        bajty.push_back(Bajty(*UzivatelskeZnacky()[i]));
    }
    // After a restart: the same library, drawn to the same pixels.
    UzivatelskeZnacky().Polozky.clear();
    UzivatelskeZnackyDat::NactiPriStartu(data.dir.path());
    ASSERT_EQ(UzivatelskeZnacky().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Bajty(*UzivatelskeZnacky()[i]), bajty[size_t(i)]) << i;
        EXPECT_EQ(Nahled(*UzivatelskeZnacky()[i]), pred[size_t(i)]) << i;
    }
    // The plants find the symbols by id.
    EXPECT_EQ(Prvky1::NajdiZnacku(2), UzivatelskeZnacky()[1]);
    EXPECT_EQ(Prvky1::NajdiZnacku(9), nullptr);

    // Picking: the second-row symbol is preselected and taken by "Použí&t".
    for (int i = 0; i < 8; ++i) {
        auto z = std::make_unique<tFraktalniZnacka>();
        z->id = UzivatelskeZnacky().DejNoveID();
        UzivatelskeZnacky().Polozky.push_back(std::move(z));
    }
    const int16_t druhyRadek = UzivatelskeZnacky()[9]->id;
    TZnackyForm f(nullptr);
    f.Vyber(druhyRadek);
    f.show();
    ASSERT_GE(f.PocetSloupcu(), 1);
    EXPECT_EQ(f.AktIndex(), 9);
    EXPECT_TRUE(f.bPouzit->isEnabled());
    f.bPouzit->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.vyb_ID, druhyRadek);
    Prvky1::NastavHledaniZnacek({});
    TZnackyForm::PoZmene() = predchozi;
}

TEST(ZnackyForm, VectorEditorQuestionsAndCleanUp) {
    tDataZnacek data;
    tNormalniZnacka z;
    auto nula = std::make_unique<tElementKruznice>();
    nula->r = 0;
    z.Elementy.Polozky.push_back(std::move(nula));
    auto bod = std::make_unique<tElementCara>();
    bod->Body = {{0.2, 0.2}, {0.2, 0.2}};
    z.Elementy.Polozky.push_back(std::move(bod));
    auto dobra = std::make_unique<tElementCara>();
    dobra->Body = {{0, 0}, {1, 1}};
    z.Elementy.Polozky.push_back(std::move(dobra));
    TZnackaNormForm ed;
    ed.Nastav(&z);
    Ukaz(ed);
    tZaznamDialogu d;
    // Moving the view is no change: Storno closes without a question.
    ed.eScrHor->setValue(500);
    ed.Zoom->setValue(2000);
    ed.reject();
    EXPECT_TRUE(d.zaznamy.empty());
    EXPECT_EQ(ed.result(), QDialog::Rejected);
    ed.Nastav(&z);
    ed.OdstranitNeviditelne();
    ed.OdstranitNeviditelne();
    ASSERT_EQ(d.zaznamy.size(), 2u);
    EXPECT_EQ(d.zaznamy[0].text, QStringLiteral("Počet odstraněných neviditelných prvků: 2"));
    EXPECT_EQ(d.zaznamy[1].text, QStringLiteral("Značka žádné neviditelné prvky neobsahuje."));
    EXPECT_EQ(ed.Elem.Count(), 1);
    // After an edit Storno asks; No keeps the editor open and the symbol untouched.
    ed.show();
    d.odpovedi = {0, 1};
    ed.reject();
    EXPECT_TRUE(ed.isVisible());
    ed.reject();
    EXPECT_FALSE(ed.isVisible());
    ASSERT_EQ(d.zaznamy.size(), 4u);
    EXPECT_EQ(d.zaznamy[2].text, QStringLiteral("Značka byla změněna, opravdu chcete změny stornovat?"));
    EXPECT_EQ(z.Elementy.Count(), 3);
}

TEST(ZnackyForm, FractalEditorProposalsAndVariants) {
    tFraktalniZnacka z;
    TZnackaFraktForm ed;
    Grafika::NastavStavNahody(42);
    ed.Nastav(&z);
    const uint32_t start = ed.AktRand;
    ed.Navrhnout();
    const QByteArray prvni = Bajty(ed.ZnackaPracovni);
    ed.AktRand = start;
    ed.Navrhnout();
    EXPECT_EQ(Bajty(ed.ZnackaPracovni), prvni);
    // Many proposals: every parameter within its range, never five branches.
    for (int i = 0; i < 200; ++i) {
        ed.Navrhnout();
        const auto &p = ed.ZnackaPracovni;
        EXPECT_TRUE(p.Vetve == 3 || p.Vetve == 4) << p.Vetve;
        EXPECT_GE(p.Urovne, 6);
        EXPECT_LE(p.Urovne, 9);
        EXPECT_GE(p.Plochost, 70);
        EXPECT_LE(p.Plochost, 89);
    }
    // Another variant changes only the preview's seed: the symbol stays and Storno does not ask.
    tDataZnacek data;
    tZaznamDialogu d;
    ed.Nastav(&z);
    const QByteArray puvodni = Bajty(z);
    const uint32_t r0 = ed.AktRand;
    ed.bJinaVarianta->click();
    EXPECT_NE(ed.AktRand, r0);
    ed.reject();
    EXPECT_TRUE(d.zaznamy.empty());
    EXPECT_EQ(Bajty(z), puvodni);
    // A moved slider is a change.
    ed.Nastav(&z);
    ed.eVetve->setValue(7);
    d.odpovedi = {1};
    ed.reject();
    EXPECT_EQ(d.zaznamy.size(), 1u);
    EXPECT_EQ(z.Vetve, 4);
}

TEST(ZnackyForm, PictureEditorImportAndHandles) {
    tDataZnacek data;
    tZaznamDialogu d;
    tObrazkovaZnacka z;
    TZnackaObrazkovaForm ed;
    ed.Nastav(&z);
    // A picture without alpha asks first; No keeps the previous (none).
    const QString plny = data.Png(QStringLiteral("plny.png"), Qt::blue, false);
    d.odpovedi = {0};
    EXPECT_FALSE(ed.OtevritObrazek(plny));
    ASSERT_EQ(d.zaznamy.size(), 1u);
    EXPECT_EQ(d.zaznamy[0].druh, QStringLiteral("AnoNeStorno"));
    EXPECT_TRUE(ed.ZnackaPracovni.SouborSObrazkem().isEmpty());
    EXPECT_FALSE(ed.bOk->isEnabled());
    // A file that cannot be copied is reported with its path.
    const QString spatny = data.dir.filePath(QStringLiteral("neni.png"));
    EXPECT_FALSE(ed.OtevritObrazek(spatny));
    EXPECT_EQ(d.zaznamy.back().text, QStringLiteral("Vložení souboru %1 se nezdařilo.").arg(spatny));
    // The radius handle dragged to the corner with the centre in the middle.
    ed.PosunUchop(0, 0, 0);
    ed.PosunUchop(1, 1, 1);
    EXPECT_NEAR(ed.PracovniPolomer, std::sqrt(2.0) / 2, 1e-12);
    EXPECT_EQ(ed.PracovniStredX, 0.5);
    // Handles are picked near the centre and near the circle line.
    ed.AktKoef = 100;
    EXPECT_EQ(ed.Uchop(0.05, 0), 0);
    EXPECT_EQ(ed.Uchop(std::sqrt(2.0) - 0.05, 0), 1);
    EXPECT_EQ(ed.Uchop(0.7, 0), -1);
}

TEST(ZnackyForm, KindDialogDoubleClickChooses) {
    const struct {
        QRadioButton *TZnackaVyberTypuForm::*rb;
        tTypZnacky typ;
    } pripady[] = {{&TZnackaVyberTypuForm::rbFraktalni, zn_Fraktalni},
                   {&TZnackaVyberTypuForm::rbObrazkova, zn_Obrazkova},
                   {&TZnackaVyberTypuForm::rbNormalni, zn_Normalni}};
    for (const auto &p : pripady) {
        TZnackaVyberTypuForm d;
        d.vyb_typ = zn_Zadna;
        d.show();
        QTest::mouseDClick(d.*p.rb, Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Accepted) << int(p.typ);
        EXPECT_EQ(d.vyb_typ, p.typ);
        EXPECT_FALSE(d.isVisible());
    }
}

TEST(ZnackyForm, VectorEditorKeys) {
    tNormalniZnacka z;
    auto cara = std::make_unique<tElementCara>();
    cara->Body = {{0, 0}, {0.5, 0.5}};
    z.Elementy.Polozky.push_back(std::move(cara));
    TZnackaNormForm ed;
    ed.Nastav(&z);
    Ukaz(ed);
    QApplication::setActiveWindow(&ed);
    ed.Nahled->setFocus();
    // Zoom and view shift: each key from a starting state to the state it leaves.
    const struct {
        QKeyCombination klavesa;
        int zoom, hor, ver;           // before
        int zoomPo, horPo, verPo;     // after
    } pripady[] = {
        {Qt::Key_Home, 800, 0, 0, 880, 0, 0},
        {Qt::Key_End, 800, 0, 0, 727, 0, 0},
        {Qt::Key_Home, 10000, 0, 0, 10000, 0, 0},
        {Qt::Key_End, 100, 0, 0, 100, 0, 0},
        {Qt::Key_Right, 800, 100, 0, 800, 140, 0},
        {Qt::Key_Left, 800, 100, 0, 800, 60, 0},
        {Qt::Key_Down, 800, 0, -100, 800, 0, -60},
        {Qt::Key_Up, 800, 0, -100, 800, 0, -140},
        {Qt::CTRL | Qt::Key_Home, 800, 500, -300, 800, 0, 0},
    };
    for (const auto &p : pripady) {
        ed.Zoom->setValue(p.zoom);
        ed.eScrHor->setValue(p.hor);
        ed.eScrVer->setValue(p.ver);
        QTest::keyClick(ed.Nahled, p.klavesa.key(), p.klavesa.keyboardModifiers());
        EXPECT_EQ(ed.Zoom->value(), p.zoomPo) << p.klavesa.toCombined();
        EXPECT_EQ(ed.eScrHor->value(), p.horPo) << p.klavesa.toCombined();
        EXPECT_EQ(ed.eScrVer->value(), p.verPo) << p.klavesa.toCombined();
    }
    // Delete and Enter act only on an active element.
    EXPECT_FALSE(ed.aVymazat->isEnabled());
    QTest::keyClick(ed.Nahled, Qt::Key_Delete);
    EXPECT_EQ(ed.Elem.Count(), 1);
    ed.eElementy->setCurrentItem(ed.eElementy->topLevelItem(0));
    ASSERT_EQ(ed.AktElem, ed.Elem[0]);
    EXPECT_TRUE(ed.aPotvrdit->isEnabled());
    QTest::keyClick(ed.Nahled, Qt::Key_Return);
    EXPECT_EQ(ed.AktElem, nullptr);
    EXPECT_FALSE(ed.aVymazat->isEnabled());
    EXPECT_EQ(ed.Elem.Count(), 1);
    ed.eElementy->setCurrentItem(ed.eElementy->topLevelItem(0));
    QTest::keyClick(ed.Nahled, Qt::Key_Delete);
    EXPECT_EQ(ed.Elem.Count(), 0);
    EXPECT_EQ(ed.AktElem, nullptr);
}

TEST(ZnackyForm, VectorElementStyleDialog) {
    const TAlphaColor modra = 0xFF0000FFu, cervena = 0xFFFF0000u;
    // Filling: the first button of a colour group for no colour, the second for a colour.
    const struct {
        TAlphaColor cara;
        uint8_t srafovat;
        TAlphaColor srafy;
    } pripady[] = {{0, 0, 0}, {modra, 1, cervena}, {0, 1, cervena}};
    for (const auto &p : pripady) {
        tElementKruznice e;
        e.CaraBarva = p.cara;
        e.Srafovat = p.srafovat;
        e.SrafovaniBarva = p.srafy;
        TZnackaNormPrvekForm d;
        d.Nastav(&e);
        EXPECT_EQ(d.eElement->text(), e.DejNazevElementu());
        EXPECT_EQ(d.eCaraBarva1->isChecked(), p.cara != 0);
        EXPECT_EQ(d.eCaraBarva0->isChecked(), p.cara == 0);
        EXPECT_EQ(d.eSrafovat1->isChecked(), p.srafovat == 1);
        EXPECT_EQ(d.eSrafovaniBarva1->isChecked(), p.srafy != 0);
        // OK without a change writes back the same fields.
        d.Potvrd();
        EXPECT_EQ(e.CaraBarva, p.cara);
        EXPECT_EQ(e.Srafovat, p.srafovat);
        EXPECT_EQ(e.SrafovaniBarva, p.srafy);
    }
    // Choosing a colour selects its button; choosing none the first; the first button writes 0
    // whatever colour the swatch still holds.
    tElementKruznice e;
    TZnackaNormPrvekForm d;
    d.Nastav(&e);
    d.eCaraBarva->SetBarvaBgra(modra);
    EXPECT_TRUE(d.eCaraBarva1->isChecked());
    d.eSrafovaniBarva->SetBarvaBgra(cervena);
    EXPECT_TRUE(d.eSrafovaniBarva1->isChecked());
    d.eSrafovaniBarva->SetBarvaBgra(0);
    EXPECT_TRUE(d.eSrafovaniBarva0->isChecked());
    d.eSrafovaniBarva->SetBarvaBgra(cervena);
    d.eSrafovaniBarva0->setChecked(true);
    d.eSrafovat1->setChecked(true);
    d.Potvrd();
    EXPECT_EQ(e.CaraBarva, modra);
    EXPECT_EQ(e.Srafovat, 1);
    EXPECT_EQ(e.SrafovaniBarva, 0u);
    // From the editor: Storno leaves the element, OK takes the dialog's fields into the row.
    tNormalniZnacka z;
    z.Elementy.Polozky.push_back(std::make_unique<tElementKruznice>());
    TZnackaNormForm ed;
    ed.Nastav(&z);
    EXPECT_FALSE(ed.NastavitCaruASrafovani());  // no row selected
    ed.eElementy->setCurrentItem(ed.eElementy->topLevelItem(0));
    tOdpovedi o;
    o.kroky = {Odmitni, [&](QDialog &dlg) {
                   auto &f = dynamic_cast<TZnackaNormPrvekForm &>(dlg);
                   f.eCaraBarva->SetBarvaBgra(modra);
                   f.Potvrd();
                   return f.result();
               }};
    EXPECT_FALSE(ed.NastavitCaruASrafovani());
    EXPECT_EQ(ed.Elem[0]->CaraBarva, 0u);
    EXPECT_TRUE(ed.eElementy->topLevelItem(0)->icon(1).isNull());
    EXPECT_TRUE(ed.NastavitCaruASrafovani());
    EXPECT_EQ(ed.Elem[0]->CaraBarva, modra);
    EXPECT_FALSE(ed.eElementy->topLevelItem(0)->icon(1).isNull());
    EXPECT_EQ(z.Elementy[0]->CaraBarva, 0u);  // the symbol changes only on the editor's OK
    EXPECT_EQ(o.titulky, (std::vector<QString>{QStringLiteral("Součást ručně kreslené značky"),
                                               QStringLiteral("Součást ručně kreslené značky")}));
}

TEST(ZnackyForm, VectorEditorListColumnsAndDragging) {
    tNormalniZnacka z;
    z.Elementy.Polozky.push_back(std::make_unique<tElementKruznice>());
    auto cara = std::make_unique<tElementCara>();
    cara->Body = {{0, 0}, {0.5, 0.5}};
    cara->Srafovat = 1;  // an open line cannot be hatched: its cell is crossed out
    z.Elementy.Polozky.push_back(std::move(cara));
    auto krivka = std::make_unique<tElementKrivka>();
    krivka->Body = {{0, 0}, {0.5, 0.2}, {1, 0}};
    z.Elementy.Polozky.push_back(std::move(krivka));
    TZnackaNormForm ed;
    ed.Nastav(&z);
    Ukaz(ed);
    auto *h = ed.eElementy->headerItem();
    EXPECT_EQ(h->text(0), QStringLiteral("Prvek"));
    EXPECT_EQ(h->text(1), QStringLiteral("Čára"));
    EXPECT_EQ(h->text(2), QStringLiteral("Šrafovat"));
    // The last element drawn is the first row.
    ASSERT_EQ(ed.eElementy->topLevelItemCount(), 3);
    EXPECT_EQ(ed.eElementy->topLevelItem(0)->text(0), ed.Elem[2]->DejNazevElementu());
    EXPECT_FALSE(ed.eElementy->topLevelItem(1)->icon(2).isNull());
    EXPECT_TRUE(ed.eElementy->topLevelItem(2)->icon(2).isNull());  // a closed circle without hatching

    const auto typy = [&] {
        std::vector<int> t;
        for (int i = 0; i < ed.Elem.Count(); ++i) t.push_back(ed.Elem[i]->TypElementu);
        return t;
    };
    // Drops onto the middle of a row, above a row and below a row.
    EXPECT_EQ(ed.eElementy->dragDropMode(), QAbstractItemView::InternalMove);
    const auto upust = [&](int odkud, int radek, double kde) {
        const QRect r = ed.eElementy->visualItemRect(ed.eElementy->topLevelItem(radek));
        ed.Upustit(odkud, QPoint(r.center().x(), r.top() + int(kde * r.height())));
    };
    upust(0, 2, 0.5);  // the curve onto the circle's row: it is drawn first
    EXPECT_EQ(typy(), (std::vector<int>{ElemKrivka, ElemKruznice, ElemCara}));
    upust(2, 0, 0.1);  // ... and back above the top row
    EXPECT_EQ(typy(), (std::vector<int>{ElemKruznice, ElemCara, ElemKrivka}));
    upust(0, 1, 0.9);  // the top row below the middle one
    EXPECT_EQ(typy(), (std::vector<int>{ElemKruznice, ElemKrivka, ElemCara}));
    // Below the last row is the end of the list: the element is drawn first.
    const QRect posledni = ed.eElementy->visualItemRect(ed.eElementy->topLevelItem(2));
    ed.Upustit(0, QPoint(posledni.center().x(), posledni.bottom() + 3 * posledni.height()));
    EXPECT_EQ(typy(), (std::vector<int>{ElemCara, ElemKruznice, ElemKrivka}));
    EXPECT_EQ(z.Elementy[0]->TypElementu, ElemKruznice);
    EXPECT_EQ(z.Elementy[2]->TypElementu, ElemKrivka);  // the symbol keeps its order until OK
}

TEST(ZnackyForm, VectorEditorGuideLineCursorsAndPan) {
    Kurzory::Nastav(4, QCursor(Qt::SizeAllCursor));
    Kurzory::Nastav(6, QCursor(Qt::PointingHandCursor));
    tNormalniZnacka z;
    TZnackaNormForm ed;
    ed.Nastav(&z);
    Ukaz(ed);
    ed.eRastr->setChecked(false);
    ed.ePrichytavatKPrvkum->setChecked(false);
    ed.ePrichytavatKeStredu->setChecked(false);
    ed.eKeStredu->setChecked(true);
    const QPoint c = ed.Nahled->rect().center();
    const double k = ed.AktKoef;
    const QPoint p0 = c + QPoint(int(k * 0.7), 0), p1 = c + QPoint(int(k * 0.35), int(-k * 0.55));
    // Reddish pixels along the middle of the way from p1 to the centre.
    const auto cervenychNaVodici = [&] {
        const QImage img = ed.Nahled->grab().toImage();
        int n = 0;
        for (double t = 0.25; t <= 0.75; t += 0.01) {
            const QPoint q = (p1 + (c - p1) * t);
            bool cervena = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const QColor b = img.pixelColor(q + QPoint(dx, dy));
                    cervena = cervena || (b.red() > b.green() + 40 && b.red() > b.blue() + 40);
                }
            n += cervena;
        }
        return n;
    };
    QTest::mousePress(ed.Nahled, Qt::LeftButton, {}, p0);
    EXPECT_EQ(ed.Nahled->cursor().shape(), Qt::SizeAllCursor);
    QTest::mouseMove(ed.Nahled, p1);
    EXPECT_TRUE(ed.CaraAkt);
    EXPECT_GT(cervenychNaVodici(), 10);
    QTest::mouseRelease(ed.Nahled, Qt::LeftButton, {}, p1);
    EXPECT_FALSE(ed.CaraAkt);
    EXPECT_EQ(cervenychNaVodici(), 0);
    // Over the element the hand, away from it the arrow.
    EXPECT_EQ(ed.Nahled->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(ed.Nahled, c + QPoint(int(-k * 0.8), int(k * 0.8)));
    EXPECT_EQ(ed.Nahled->cursor().shape(), Qt::ArrowCursor);
    // Without the guide box no line is shown while dragging.
    ed.eKeStredu->setChecked(false);
    QTest::mousePress(ed.Nahled, Qt::LeftButton, {}, p1);
    QTest::mouseMove(ed.Nahled, p1 + QPoint(8, 8));
    EXPECT_FALSE(ed.CaraAkt);
    QTest::mouseRelease(ed.Nahled, Qt::LeftButton, {}, p1 + QPoint(8, 8));
    // A middle-button pan keeps the grabbed point under the mouse.
    ed.UkonciEditaci();
    const QPoint chyt = c + QPoint(20, 10);
    const tBod chycen = ed.Jednotky(chyt);
    QTest::mousePress(ed.Nahled, Qt::MiddleButton, {}, chyt);
    QTest::mouseMove(ed.Nahled, chyt + QPoint(60, -40));
    EXPECT_NE(ed.eScrHor->value(), 0);
    const tBod ted = ed.Jednotky(chyt + QPoint(60, -40));
    EXPECT_NEAR(ted.xx, chycen.xx, 2e-3);
    EXPECT_NEAR(ted.yy, chycen.yy, 2e-3);
    QTest::mouseRelease(ed.Nahled, Qt::MiddleButton, {}, chyt + QPoint(60, -40));
    EXPECT_EQ(ed.Elem.Count(), 1);  // panning adds nothing
}

TEST(ZnackyForm, PictureEditorPanAndZoom) {
    Kurzory::Nastav(6, QCursor(Qt::PointingHandCursor));
    tDataZnacek data;
    tObrazkovaZnacka z;
    TZnackaObrazkovaForm ed;
    ed.Nastav(&z);
    Ukaz(ed);
    QApplication::setActiveWindow(&ed);
    ed.Nahled->setFocus();
    const QRect r = ed.Nahled->rect();
    const double zaklad = (std::min(r.width(), r.height()) - 10) / 2.0;
    EXPECT_DOUBLE_EQ(ed.AktKoef, zaklad * 0.8);
    // Keys and the wheel zoom by a tenth, within the slider's range.
    QTest::keyClick(ed.Nahled, Qt::Key_Home);
    EXPECT_EQ(ed.Zoom->value(), 880);
    QTest::keyClick(ed.Nahled, Qt::Key_End);
    EXPECT_EQ(ed.Zoom->value(), 800);
    QWheelEvent kolecko(QPointF(r.center()), ed.Nahled->mapToGlobal(QPointF(r.center())), {}, QPoint(0, 120),
                        Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(ed.Nahled, &kolecko);
    EXPECT_EQ(ed.Zoom->value(), 880);
    ed.Zoom->setValue(1000);
    ed.Nahled->grab();
    EXPECT_DOUBLE_EQ(ed.AktKoef, zaklad);
    // A shifted view moves the handles with the picture: the centre handle lies where the
    // shifted origin is, and the hand shows over it.
    ed.eScrHor->setValue(500);
    ed.eScrVer->setValue(-250);
    ed.Nahled->grab();
    const QPointF o = ed.Stred();
    EXPECT_NEAR(o.x(), QRectF(r).center().x() - zaklad * 0.5, 1e-9);
    EXPECT_NEAR(o.y(), QRectF(r).center().y() + zaklad * 0.25, 1e-9);
    const tBod b = ed.Jednotky(o);
    EXPECT_NEAR(b.xx, 0, 1e-12);
    EXPECT_NEAR(b.yy, 0, 1e-12);
    QTest::mouseMove(ed.Nahled, o.toPoint());
    EXPECT_EQ(ed.Nahled->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(ed.Nahled, (o + QPointF(zaklad * 0.5, 0)).toPoint());
    EXPECT_EQ(ed.Nahled->cursor().shape(), Qt::ArrowCursor);
    // A middle-button pan keeps the grabbed point under the mouse and moves no handle.
    const QPoint chyt = r.center() + QPoint(15, 25);
    const tBod chycen = ed.Jednotky(chyt);
    QTest::mousePress(ed.Nahled, Qt::MiddleButton, {}, chyt);
    QTest::mouseMove(ed.Nahled, chyt + QPoint(-50, 30));
    QTest::mouseRelease(ed.Nahled, Qt::MiddleButton, {}, chyt + QPoint(-50, 30));
    const tBod ted = ed.Jednotky(chyt + QPoint(-50, 30));
    EXPECT_NEAR(ted.xx, chycen.xx, 2e-3);
    EXPECT_NEAR(ted.yy, chycen.yy, 2e-3);
    EXPECT_EQ(ed.PracovniStredX, 0.5);
    EXPECT_EQ(ed.PracovniPolomer, 0.5);
    // Showing the editor again starts from the plain view.
    ed.Nastav(&z);
    EXPECT_EQ(ed.Zoom->value(), 800);
    EXPECT_EQ(ed.eScrHor->value(), 0);
    EXPECT_EQ(ed.eScrVer->value(), 0);
}

// The picture editor's view keys are those of the vector editor, and a grabbed handle shows the
// drag cursor until it is let go.
TEST(ZnackyForm, PictureEditorViewKeysAndDragCursor) {
    Kurzory::Nastav(4, QCursor(Qt::SizeAllCursor));
    Kurzory::Nastav(6, QCursor(Qt::PointingHandCursor));
    tDataZnacek data;
    tObrazkovaZnacka z;
    TZnackaObrazkovaForm ed;
    ed.Nastav(&z);
    Ukaz(ed);
    QApplication::setActiveWindow(&ed);
    ed.Nahled->setFocus();
    const int krok = ed.eScrHor->singleStep();
    const struct {
        QKeyCombination klavesa;
        int h, v;  // the scroll bars afterwards, from 0 and 0
    } pripady[] = {{Qt::Key_Right, krok, 0}, {Qt::Key_Left, -krok, 0}, {Qt::Key_Down, 0, krok}, {Qt::Key_Up, 0, -krok}};
    for (const auto &c : pripady) {
        ed.eScrHor->setValue(0);
        ed.eScrVer->setValue(0);
        QTest::keyClick(ed.Nahled, c.klavesa.key(), c.klavesa.keyboardModifiers());
        EXPECT_EQ(ed.eScrHor->value(), c.h) << int(c.klavesa.key());
        EXPECT_EQ(ed.eScrVer->value(), c.v) << int(c.klavesa.key());
    }
    ed.eScrHor->setValue(700);
    ed.eScrVer->setValue(-300);
    QTest::keyClick(ed.Nahled, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(ed.eScrHor->value(), 0);
    EXPECT_EQ(ed.eScrVer->value(), 0);
    EXPECT_EQ(ed.Zoom->value(), 800);  // Ctrl+Home is not Home
    ed.Nahled->grab();
    // The centre handle grabbed: the drag cursor; moved and let go: the hand over it again.
    const QPoint stred = ed.Stred().toPoint();
    QTest::mousePress(ed.Nahled, Qt::LeftButton, {}, stred);
    EXPECT_EQ(ed.Nahled->cursor().shape(), Qt::SizeAllCursor);
    QTest::mouseMove(ed.Nahled, stred + QPoint(20, 0));
    QTest::mouseRelease(ed.Nahled, Qt::LeftButton, {}, stred + QPoint(20, 0));
    EXPECT_GT(ed.PracovniStredX, 0.5);
    EXPECT_EQ(ed.Nahled->cursor().shape(), Qt::PointingHandCursor);
    // The handle is grabbed within ten pixels of a 96 dpi screen.
    const double px = LimitTazeniPx(ed.Nahled);
    EXPECT_EQ(px, std::lround(ed.Nahled->logicalDpiX() / 96.0 * 10));
    const QPointF novy = ed.Stred() + QPointF((ed.PracovniStredX - 0.5) * 2 * ed.AktKoef, 0);
    const tBod blizko = ed.Jednotky(novy + QPointF(0, px - 1)), daleko = ed.Jednotky(novy + QPointF(0, px + 1));
    EXPECT_EQ(ed.Uchop(blizko.xx, blizko.yy), 0);
    EXPECT_NE(ed.Uchop(daleko.xx, daleko.yy), 0);
}

// The arrows move the view only while the view has them: on the "Měřítko" slider they move the
// slider, in the picture and the vector editor alike, and the view stays where it was.
TEST(ZnackyForm, ArrowsOnTheScaleSliderMoveTheSlider) {
    tDataZnacek data;
    tObrazkovaZnacka obrazkova;
    TZnackaObrazkovaForm obrazek;
    obrazek.Nastav(&obrazkova);
    tNormalniZnacka normalni;
    TZnackaNormForm vektor;
    vektor.Nastav(&normalni);
    const auto zkus = [](auto &ed) {
        QSlider *zoom = ed.Zoom;
        QScrollBar *h = ed.eScrHor, *v = ed.eScrVer;
        Ukaz(ed);
        QApplication::setActiveWindow(&ed);
        zoom->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(zoom->hasFocus());
        h->setValue(0);
        v->setValue(0);
        for (const Qt::Key k : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down}) {
            SCOPED_TRACE(int(k));
            const int predtim = zoom->value();
            QTest::keyClick(zoom, k);
            EXPECT_EQ(std::abs(zoom->value() - predtim), zoom->singleStep());
            EXPECT_EQ(h->value(), 0);
            EXPECT_EQ(v->value(), 0);
        }
        ed.close();
    };
    {
        SCOPED_TRACE("picture editor");
        zkus(obrazek);
    }
    {
        SCOPED_TRACE("vector editor");
        zkus(vektor);
    }
}

// Enter in a symbol editor opened by "Přidat" as the program opens it (modally): it ends the
// editing of the active element or confirms the symbol with OK, and never throws the work away.
// A click into the preview made Storno the default button, so that a second Enter after drawing
// asked to cancel and a third one lost the drawing. Cancelling stays a deliberate step: Enter on
// Storno reached with Tab cancels.
TEST(ZnackyForm, EnterInTheEditorsConfirmsAndNeverCancels) {
    tDataZnacek data;
    tZaznamDialogu dotazy;
    TZnackyForm f(nullptr);
    f.show();
    const auto enter = [] {
        QWidget *w = QApplication::focusWidget();
        ASSERT_TRUE(w) << "no control has the keyboard";
        QTest::keyClick(w, Qt::Key_Return);
    };
    const auto storno = [](QDialog &d) {
        for (QPushButton *b : d.findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Storno")) return b;
        return static_cast<QPushButton *>(nullptr);
    };
    int vetve = 0;
    struct tPripad {
        const char *nazev;
        QRadioButton *TZnackaVyberTypuForm::*typ;
        // What the user does in the opened editor; it ends with the keys under test.
        std::function<void(QDialog &)> uzivatel;
        int pocetZnacek;  // symbols in the library afterwards
        std::function<void(tZnacka *)> znacka;  // the symbol added, checked
    };
    const tPripad pripady[] = {
        {"a circle drawn, Enter ends it, Enter confirms", &TZnackaVyberTypuForm::rbNormalni,
         [&](QDialog &d) {
             auto &ed = dynamic_cast<TZnackaNormForm &>(d);
             ed.Nahled->grab();
             Uzivatel::Klikni(ed.eNovyElement->button(ElemKruznice));
             Uzivatel::Klikni(ed.ePrichytavatKPrvkum);
             Uzivatel::Klikni(ed.ePrichytavatKeStredu);
             const QPoint c = ed.Nahled->rect().center();
             const int r = int(ed.AktKoef * 0.4);
             QTest::mousePress(ed.Nahled, Qt::LeftButton, {}, c);
             QTest::mouseMove(ed.Nahled, c + QPoint(r / 2, 0));
             QTest::mouseMove(ed.Nahled, c + QPoint(r, 0));
             QTest::mouseRelease(ed.Nahled, Qt::LeftButton, {}, c + QPoint(r, 0));
             EXPECT_NE(ed.AktElem, nullptr);
             enter();
             EXPECT_EQ(ed.AktElem, nullptr) << "the first Enter ends the editing of the circle";
             EXPECT_TRUE(ed.isVisible());
             enter();
         },
         1,
         [](tZnacka *z) {
             auto *v = dynamic_cast<tNormalniZnacka *>(z);
             ASSERT_TRUE(v);
             ASSERT_EQ(v->Elementy.Count(), 1);
             auto *k = dynamic_cast<tElementKruznice *>(v->Elementy[0]);
             ASSERT_TRUE(k);
             EXPECT_NEAR(k->r, 0.4, 0.02);
         }},
        {"a slider clicked, Enter confirms", &TZnackaVyberTypuForm::rbFraktalni,
         [&](QDialog &d) {
             auto &ed = dynamic_cast<TZnackaFraktForm &>(d);
             QTest::mouseClick(ed.Nahled, Qt::LeftButton, {}, ed.Nahled->rect().center());
             const int pred = ed.eVetve->value();
             QTest::mouseClick(ed.eVetve, Qt::LeftButton, {}, QPoint(ed.eVetve->width() - 3, ed.eVetve->height() / 2));
             EXPECT_GT(ed.eVetve->value(), pred);
             vetve = ed.eVetve->value();
             enter();
         },
         2,
         [&](tZnacka *z) {
             auto *fr = dynamic_cast<tFraktalniZnacka *>(z);
             ASSERT_TRUE(fr);
             EXPECT_EQ(fr->Vetve, vetve);
         }},
        {"no picture yet: Enter does nothing, Tab to Storno and Enter cancels", &TZnackaVyberTypuForm::rbObrazkova,
         [&](QDialog &d) {
             auto &ed = dynamic_cast<TZnackaObrazkovaForm &>(d);
             QTest::mouseClick(ed.Nahled, Qt::LeftButton, {}, ed.Nahled->rect().center());
             enter();
             EXPECT_TRUE(ed.isVisible()) << "Enter with nothing to confirm closed the editor";
             QPushButton *s = storno(d);
             ASSERT_TRUE(s);
             for (int i = 0; i < 40 && QApplication::focusWidget() != s; ++i)
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget(), s);
             enter();
         },
         2, nullptr},
    };
    tOdpovedi o;
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        bool zavreno = false;
        o.kroky = {Typ(p.typ), Popis(QStringLiteral("Enter")), [&](QDialog &d) {
                       QTimer::singleShot(0, &d, [&] {
                           EXPECT_TRUE(Cekani::Aktivni(&d));
                           p.uzivatel(d);
                           zavreno = !d.isVisible();
                           // An editor left open would hold the test for ever.
                           if (!zavreno) d.done(QDialog::Rejected);
                       });
                       d.resize(900, 560);
                       return d.exec();
                   }};
        Uzivatel::Klikni(f.bPridat);
        EXPECT_TRUE(zavreno);
        EXPECT_TRUE(dotazy.zaznamy.empty()) << "asked: " << (dotazy.zaznamy.empty() ? QString() : dotazy.zaznamy[0].text).toStdString();
        dotazy.zaznamy.clear();
        ASSERT_EQ(UzivatelskeZnacky().Count(), p.pocetZnacek);
        if (p.znacka) p.znacka(UzivatelskeZnacky()[p.pocetZnacek - 1]);
    }
    f.reject();
}

namespace {
// The brightest and the darkest pixel around a point, by the sum of its channels.
std::pair<int, int> JasKolemZnacky(const QImage &img, QPoint p, int r) {
    int nejvic = -1, nejmin = 1000;
    for (int dx = -r; dx <= r; ++dx)
        for (int dy = -r; dy <= r; ++dy) {
            const QColor b = img.pixelColor(p + QPoint(dx, dy));
            const int j = b.red() + b.green() + b.blue();
            nejvic = std::max(nejvic, j);
            nejmin = std::min(nejmin, j);
        }
    return {nejvic, nejmin};
}
} // namespace

TEST(ZnackyForm, EditorPreviewColoursAndAContrastingGrid) {
    tNormalniZnacka z;
    TZnackaNormForm ed;
    ed.Nastav(&z);
    Ukaz(ed);
    EXPECT_EQ(ed.eBarvaZnacky->GetBarva(), 2);
    EXPECT_EQ(ed.eBarvaPozadi->GetBarva(), 15);
    ed.ePrichytavatKPrvkum->setChecked(false);
    ed.ePrichytavatKeStredu->setChecked(false);
    const QPoint c = ed.Nahled->rect().center();
    const double k = ed.AktKoef;
    // A line drawn with the mouse, then left, so that it shows in the editing colour.
    const QPoint p0 = c + QPoint(int(-k * 0.5), int(k * 0.3)), p1 = c + QPoint(int(k * 0.5), int(k * 0.3));
    QTest::mousePress(ed.Nahled, Qt::LeftButton, {}, p0);
    QTest::mouseMove(ed.Nahled, p1);
    QTest::mouseRelease(ed.Nahled, Qt::LeftButton, {}, p1);
    ed.UkonciEditaci();
    ASSERT_EQ(ed.Elem.Count(), 1);
    // A point of the vertical axis clear of the reference circle, the line and other grid lines.
    const QPoint osa = c + QPoint(0, int(-k * 0.5));
    const QPoint mimo = c + QPoint(int(k * 0.1), int(-k * 0.5));
    const QPoint naCare = c + QPoint(int(k * 0.1), int(k * 0.3));
    struct tPripad {
        uint8_t pozadi, znacka;
        bool svetleRastr;  // the grid lighter than the background (a dark background)
        std::function<bool(QColor)> barvaZnacky;
    };
    const tPripad pripady[] = {
        {15, 9, false, [](QColor b) { return b.blue() > b.red() + 60 && b.blue() > b.green() + 60; }},
        {0, 12, true, [](QColor b) { return b.red() > b.green() + 60 && b.red() > b.blue() + 60; }},
        // The editing colour equal to the background: the elements must not vanish.
        {15, 15, false, [](QColor b) { return b.red() + b.green() + b.blue() < 200; }},
        {0, 0, true, [](QColor b) { return b.red() + b.green() + b.blue() > 450; }},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(int(p.pozadi));
        ed.eBarvaPozadi->SetBarva(p.pozadi);
        ed.eBarvaZnacky->SetBarva(p.znacka);
        const QImage img = ed.Nahled->grab().toImage();
        const QColor pozadi = QColor::fromRgb(Barva::BgraZRgb(Barva::Paleta[p.pozadi]));
        EXPECT_EQ(img.pixelColor(mimo).rgb(), pozadi.rgb());
        const int jasPozadi = pozadi.red() + pozadi.green() + pozadi.blue();
        const auto [nejvic, nejmin] = JasKolemZnacky(img, osa, 1);
        if (p.svetleRastr)
            EXPECT_GT(nejvic, jasPozadi + 150) << "the axis shows on a dark background";
        else
            EXPECT_LT(nejmin, jasPozadi - 150) << "the axis shows on a light background";
        bool nalezena = false;
        for (int dy = -2; dy <= 2; ++dy) nalezena = nalezena || p.barvaZnacky(img.pixelColor(naCare + QPoint(0, dy)));
        EXPECT_TRUE(nalezena) << "an element without its own colour takes the editing colour";
    }

    // The picture editor's preview takes its background swatch.
    TZnackaObrazkovaForm obr;
    tObrazkovaZnacka oz;
    obr.Nastav(&oz);
    Ukaz(obr);
    EXPECT_EQ(obr.eBarvaPozadi->GetBarva(), 15);
    obr.eBarvaPozadi->SetBarva(0);
    EXPECT_EQ(obr.Nahled->grab().toImage().pixelColor(2, 2).rgb(), QColor(Qt::black).rgb());
}

// The fractal editor's tree stays in sight whatever colours the user picks for it and for the
// background: a symbol colour equal to the background drew the tree in the background's colour,
// and the preview showed nothing but the reference circle.
TEST(ZnackyForm, FractalPreviewShowsTheTreeInTheBackgroundsColour) {
    tFraktalniZnacka z;
    TZnackaFraktForm ed;
    ed.Nastav(&z);
    Ukaz(ed);
    ASSERT_TRUE(Cekani::Ukazano(&ed));
    // A click on the swatch, the palette's cell clicked in the picker it opens, and OK.
    const auto vyber = [](tBarva *barva, int index) {
        bool videno = false;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *v = qobject_cast<TVyberBarvyForm *>(QApplication::activeModalWidget());
            if (!v) return;
            videno = true;
            tDrawGrid *g = nullptr;
            int c = 0, r = 0;
            if (!v->BunkaPalety(index, g, c, r)) {
                v->reject();
                return;
            }
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(c, r).center());
            QTest::mouseClick(v->btnOk, Qt::LeftButton);
        });
        QTest::mouseClick(barva, Qt::LeftButton);
        EXPECT_TRUE(videno);
        EXPECT_EQ(barva->GetBarva(), index);
    };
    const struct {
        int pozadi, znacka;
    } pripady[] = {{15, 15}, {2, 2}, {0, 0}, {15, 2}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << "background " << p.pozadi << ", symbol " << p.znacka);
        vyber(ed.eBarvaPozadi, p.pozadi);
        vyber(ed.eBarvaZnacky, p.znacka);
        const QImage img = ed.Nahled->grab().toImage();
        const QColor pozadi = QColor::fromRgb(Barva::BgraZRgb(Barva::Paleta[p.pozadi]));
        const QPoint stred = ed.Nahled->rect().center();
        // Inside the reference circle, clear of it: the tree alone differs from the background.
        const double polomer = (std::min(img.width(), img.height()) - 10) / 2.0 * 0.9;
        int strom = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (std::hypot(x - stred.x(), y - stred.y()) > polomer) continue;
                const QColor b = img.pixelColor(x, y);
                strom += std::abs(b.red() - pozadi.red()) + std::abs(b.green() - pozadi.green()) +
                             std::abs(b.blue() - pozadi.blue()) >
                         150;
            }
        EXPECT_GT(strom, 200) << "the tree drew " << strom << " pixels apart from the background";
    }
}

TEST(ZnackyForm, EditorsResetAndTakeTheFocusWhenShown) {
    tDataZnacek data;
    tZaznamDialogu d;
    // The picture editor: with nothing to confirm the focus goes to opening a picture.
    tObrazkovaZnacka z;
    TZnackaObrazkovaForm obr;
    obr.Nastav(&z);
    obr.Zoom->setValue(3000);
    obr.eScrHor->setValue(500);
    Ukaz(obr);
    QApplication::processEvents();
    EXPECT_EQ(obr.focusWidget(), obr.btnOtevritObrazek);
    EXPECT_EQ(obr.Zoom->value(), 800);
    EXPECT_EQ(obr.eScrHor->value(), 0);
    obr.hide();
    ASSERT_TRUE(obr.OtevritObrazek(data.Png(QStringLiteral("pruhledny.png"), Qt::green, true)));
    obr.Zoom->setValue(3000);
    Ukaz(obr);
    QApplication::processEvents();
    EXPECT_TRUE(obr.bOk->isEnabled());
    EXPECT_EQ(obr.focusWidget(), obr.bOk);
    EXPECT_EQ(obr.Zoom->value(), 800);
    obr.hide();

    // The vector editor: OK has the focus, the view and the editing start over.
    tNormalniZnacka nz;
    TZnackaNormForm ed;
    ed.Nastav(&nz);
    ed.Zoom->setValue(3000);
    ed.eScrVer->setValue(-700);
    ed.eElementy->setFocus();
    Ukaz(ed);
    QApplication::processEvents();
    EXPECT_EQ(ed.focusWidget(), ed.bOk);
    EXPECT_EQ(ed.Zoom->value(), 800);
    EXPECT_EQ(ed.eScrVer->value(), 0);
    EXPECT_EQ(ed.AktElem, nullptr);
}

// The window made narrower lays the grid out anew with the same symbol current and in sight,
// and the arrow keys walk the cells as in any grid, never onto a cell without a symbol.
TEST(ZnackyForm, ResizingAndKeysKeepTheCurrentSymbol) {
    tDataZnacek data;
    for (int i = 0; i < 12; ++i) {
        auto z = std::make_unique<tFraktalniZnacka>();
        z->id = UzivatelskeZnacky().DejNoveID();
        z->Popis = QStringLiteral("Z%1").arg(i);
        UzivatelskeZnacky().Polozky.push_back(std::move(z));
    }
    TZnackyForm f(nullptr);
    f.resize(1100, 480);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    auto *mrizka = f.findChild<QWidget *>(QStringLiteral("Grid"));
    ASSERT_NE(mrizka, nullptr);
    // Cells of 100 pixels, row by row.
    const auto bunka = [&f](int i) {
        const int c = f.PocetSloupcu();
        return QRect(i % c * 100, i / c * 100, 100, 100);
    };
    const int siroke = f.PocetSloupcu();
    ASSERT_GE(siroke, 8);
    QTest::mouseClick(mrizka, Qt::LeftButton, {}, bunka(7).center());
    ASSERT_EQ(f.AktIndex(), 7);
    EXPECT_EQ(f.ePopis->text(), QStringLiteral("Z7"));
    const auto videtAktualni = [&f, &bunka, mrizka] {
        const QRect r = bunka(f.AktIndex());
        const QRect vViewportu(mrizka->mapTo(f.fPosuvnik->viewport(), r.topLeft()), r.size());
        return f.fPosuvnik->viewport()->rect().contains(vViewportu);
    };
    // Highlighted cell: not white just inside its corner; any other cell white there.
    const auto zvyraznena = [&bunka, mrizka](int i) {
        const QImage img = mrizka->grab().toImage();
        return img.pixelColor(bunka(i).topLeft() + QPoint(4, 4)) != QColor(Qt::white);
    };
    EXPECT_TRUE(zvyraznena(7));

    f.resize(550, 300);
    QApplication::processEvents();
    const int uzke = f.PocetSloupcu();
    EXPECT_LT(uzke, siroke);
    EXPECT_EQ(uzke, std::max(1, mrizka->width() / 100));
    EXPECT_EQ(f.AktIndex(), 7);
    EXPECT_EQ(f.ePopis->text(), QStringLiteral("Z7"));
    EXPECT_TRUE(zvyraznena(7));
    EXPECT_FALSE(zvyraznena(0));
    EXPECT_TRUE(videtAktualni());
    // Every symbol has a cell within the grid's width.
    EXPECT_LE(bunka(11).right(), mrizka->width());

    struct {
        Qt::Key klavesa;
        Qt::KeyboardModifiers modifikatory;
        int ocekavany;
    } const kroky[] = {
        {Qt::Key_Right, Qt::NoModifier, 8},
        {Qt::Key_Down, Qt::NoModifier, std::min(11, 8 + uzke)},
        {Qt::Key_End, Qt::ControlModifier, 11},
        {Qt::Key_Down, Qt::NoModifier, 11},  // no symbol below the last one
        {Qt::Key_Right, Qt::NoModifier, 11},
        {Qt::Key_Home, Qt::ControlModifier, 0},
        {Qt::Key_Up, Qt::NoModifier, 0},
        {Qt::Key_Left, Qt::NoModifier, 0},
        {Qt::Key_Down, Qt::NoModifier, uzke},
    };
    mrizka->setFocus();
    for (const auto &k : kroky) {
        SCOPED_TRACE(int(k.klavesa));
        QTest::keyClick(mrizka, k.klavesa, k.modifikatory);
        EXPECT_EQ(f.AktIndex(), k.ocekavany);
        EXPECT_EQ(f.ePopis->text(), QStringLiteral("Z%1").arg(k.ocekavany));
        EXPECT_TRUE(videtAktualni());
    }
    // Wider again: more columns, the symbol still current.
    f.resize(1100, 480);
    QApplication::processEvents();
    EXPECT_EQ(f.PocetSloupcu(), siroke);
    EXPECT_EQ(f.AktIndex(), uzke);
    EXPECT_TRUE(zvyraznena(uzke));
    f.reject();
}

// The grid's popup menu, opened by a right click: on an empty library only adding is offered;
// a right click on a symbol makes it current and its entries act on it.
TEST(ZnackyForm, PopupMenuFollowsTheButtons) {
    tDataZnacek data;
    TZnackyForm f(nullptr);
    f.resize(700, 400);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    auto *mrizka = f.findChild<QWidget *>(QStringLiteral("Grid"));
    ASSERT_NE(mrizka, nullptr);
    // Right-clicks at a point and returns the menu's entries with their enabled state; the
    // entry named `zvolit` is then chosen.
    const auto nabidka = [&f, mrizka](QPoint kde, const QString &zvolit) {
        std::map<QString, bool> polozky;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(m, nullptr);
            QAction *volba = nullptr;
            for (QAction *a : m->actions())
                if (!a->isSeparator()) {
                    polozky[a->text()] = a->isEnabled();
                    if (a->text() == zvolit) volba = a;
                }
            if (volba) QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(volba).center());
            else m->close();
        });
        // Through the window system, which turns the right button into the menu request.
        QTest::mouseClick(f.windowHandle(), Qt::RightButton, {}, mrizka->mapTo(&f, kde));
        QApplication::processEvents();
        return polozky;
    };
    const std::map<QString, bool> prazdna = nabidka(QPoint(50, 50), {});
    const std::map<QString, bool> ocekavana = {{QStringLiteral("&Vlastnosti značky..."), false},
                                               {QStringLiteral("&Přidat"), true},
                                               {QStringLiteral("Přidat &kopii"), false},
                                               {QStringLiteral("&Upravit"), false},
                                               {QStringLiteral("O&dstranit"), false}};
    EXPECT_EQ(prazdna, ocekavana);

    for (int i = 0; i < 3; ++i) {
        auto z = std::make_unique<tFraktalniZnacka>();
        z->id = UzivatelskeZnacky().DejNoveID();
        z->Popis = QStringLiteral("Z%1").arg(i);
        UzivatelskeZnacky().Polozky.push_back(std::move(z));
    }
    f.Rozvrhni();
    ASSERT_EQ(f.AktIndex(), 0);
    // "Vlastnosti značky..." from the menu over the third symbol opens its description.
    tOdpovedi o;
    QString popis;
    o.kroky = {[&popis](QDialog &d) {
        popis = dynamic_cast<TZnackaPopisForm &>(d).eNazev->text();
        return int(QDialog::Rejected);
    }};
    const std::map<QString, bool> nadZnackou = nabidka(QPoint(250, 50), QStringLiteral("&Vlastnosti značky..."));
    EXPECT_EQ(f.AktIndex(), 2);
    for (const auto &[text, povolena] : nadZnackou) EXPECT_TRUE(povolena) << text.toStdString();
    EXPECT_EQ(popis, QStringLiteral("Z2"));
    f.reject();
}

// "Otevřít obrázek..." opens the file dialog with its one PNG filter; the file chosen in it
// imports the picture, OK comes alive, and the circle's radius dragged to the picture's corner
// reaches the symbol on OK.
TEST(ZnackyForm, PictureImportedThroughTheFileDialogAndItsCircleDragged) {
    tDataZnacek data;
    const QString png = data.Png(QStringLiteral("listnac.png"), Qt::darkGreen, true);
    tObrazkovaZnacka z;
    TZnackaObrazkovaForm ed;
    ed.Nastav(&z);
    Ukaz(ed);
    ASSERT_TRUE(Cekani::Ukazano(&ed));
    EXPECT_FALSE(ed.bOk->isEnabled());
    QStringList filtry;
    bool napsano = false;
    int enter = 0;
    // Waits for the dialog to be up, then chooses the file and presses Enter.
    QTimer napis;
    QObject::connect(&napis, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *nazev = d && d->isVisible() ? d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!nazev) return;
        if (napsano) {
            // A completion list took the first Enter: the next one opens the file; a dialog
            // that will not close fails the test instead of hanging it.
            if (++enter > 20) d->reject();
            else QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : nazev, Qt::Key_Return);
            return;
        }
        napsano = true;
        filtry = d->nameFilters();
        // The file chosen in the dialog's folder view, then Enter as the user confirms it.
        d->selectFile(png);
        QTest::keyClick(nazev, Qt::Key_Return);
    });
    napis.start(5);
    Uzivatel::Klikni(ed.btnOtevritObrazek);
    napis.stop();
    ASSERT_TRUE(napsano);
    EXPECT_LE(enter, 20);
    EXPECT_EQ(filtry, QStringList{QStringLiteral("Obrázky formátu PNG (*.png)")});
    EXPECT_FALSE(ed.eSouborSObrazkem->text().isEmpty());
    ASSERT_TRUE(ed.bOk->isEnabled());

    // The picture's name shows whole in its field, also with the editor made as small as it
    // goes, and that size fits the screen: a field of the default width cut the name off.
    ed.resize(ed.minimumSizeHint());
    EXPECT_TRUE(Cekani::Dockej([&] { return ed.size() == ed.minimumSizeHint(); }));
    EXPECT_LE(ed.width(), 1280);
    EXPECT_LE(ed.height(), 800);
    {
        QLineEdit *e = ed.eSouborSObrazkem;
        const QString jmeno = e->text();
        EXPECT_EQ(jmeno.size(), 4 * 10 + 3 + 4) << jmeno.toStdString();
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
        // The text area as the line edit paints it: inside its frame and text margins, two
        // pixels in from either side.
        const QRect obsah = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins());
        EXPECT_GE(obsah.width() - 2 * 2, QFontMetrics(e->font()).horizontalAdvance(jmeno))
            << "field " << e->width() << " px for " << jmeno.toStdString();
    }
    Ukaz(ed);

    // The radius handle lies on the circle, one unit right of the centre; dragged to the corner.
    ed.Nahled->grab();
    const QPointF stred = ed.Stred();
    const double k = ed.AktKoef;
    const QPoint uchop = (stred + QPointF(k, 0)).toPoint();
    const QPoint roh = (stred + QPointF(k, -k)).toPoint();
    QTest::mousePress(ed.Nahled, Qt::LeftButton, {}, uchop);
    QTest::mouseMove(ed.Nahled, uchop + QPoint(0, -10));
    QTest::mouseMove(ed.Nahled, roh);
    QTest::mouseRelease(ed.Nahled, Qt::LeftButton, {}, roh);
    EXPECT_NEAR(ed.PracovniPolomer, std::sqrt(2.0) / 2, 2 / k);
    Uzivatel::Klikni(ed.bOk);
    EXPECT_EQ(ed.result(), QDialog::Accepted);
    EXPECT_EQ(z.SouborSObrazkem(), ed.eSouborSObrazkem->text());
    EXPECT_NEAR(z.Polomer, std::sqrt(2.0) / 2, 2 / k);
    EXPECT_DOUBLE_EQ(z.StredX, 0.5);
    EXPECT_DOUBLE_EQ(z.StredY, 0.5);
}

// Each slider's hint names its position from the first showing on, and a slider moved with the
// keyboard changes the symbol's parameter and the preview; Storno then asks.
TEST(ZnackyForm, FractalSlidersShowTheirPositionAndActOnKeys) {
    tDataZnacek data;
    tZaznamDialogu d;
    tFraktalniZnacka z;
    z.Vetve = 1;  // the lowest position, where a slider starts
    z.Rozvetveni = 0;
    z.Nahoda = 0;
    z.UpravKoef();
    TZnackaFraktForm ed;
    ed.Nastav(&z);
    Ukaz(ed);
    ASSERT_TRUE(Cekani::Ukazano(&ed));
    for (QSlider *s : {ed.ePlochost, ed.eZtenceni, ed.eTloustka, ed.eVetve, ed.eUrovne, ed.eVidlice, ed.eVidlice2,
                       ed.eRozvetveni, ed.eNahoda})
        EXPECT_EQ(s->toolTip(), QString::number(s->value()));
    EXPECT_EQ(ed.eVetve->toolTip(), QStringLiteral("1"));
    const QImage pred = ed.Nahled->grab().toImage();
    ed.eVetve->setFocus();
    QTest::keyClick(ed.eVetve, Qt::Key_Right);
    QTest::keyClick(ed.eVetve, Qt::Key_Right);
    EXPECT_EQ(ed.eVetve->toolTip(), QStringLiteral("3"));
    EXPECT_EQ(ed.ZnackaPracovni.Vetve, 3);
    EXPECT_NE(ed.Nahled->grab().toImage(), pred);
    EXPECT_EQ(z.Vetve, 1);
    d.odpovedi = {0};
    QTest::keyClick(&ed, Qt::Key_Escape);
    ASSERT_EQ(d.zaznamy.size(), 1u);
    EXPECT_EQ(d.zaznamy[0].text, QStringLiteral("Značka byla změněna, opravdu chcete změny stornovat?"));
    EXPECT_TRUE(ed.isVisible());
    EXPECT_EQ(z.Vetve, 1);
    // Yes to the same question closes without writing the symbol.
    d.odpovedi = {1};
    QTest::keyClick(&ed, Qt::Key_Escape);
    EXPECT_FALSE(ed.isVisible());
    EXPECT_EQ(z.Vetve, 1);
}

// A double click on a symbol picks it in picking mode and opens its editor otherwise; "Přidat
// kopii" of a fractal makes a new symbol of the same parameters and name under a new id; and
// "Odstranit" asks with the symbol's name, removing it only on Yes.
TEST(ZnackyForm, DoubleClickCopyAndDelete) {
    tDataZnacek data;
    tZaznamDialogu d;
    for (int i = 0; i < 3; ++i) {
        auto z = std::make_unique<tFraktalniZnacka>();
        z->id = UzivatelskeZnacky().DejNoveID();
        z->Popis = QStringLiteral("Strom %1").arg(i);
        z->Vetve = int16_t(3 + i);
        z->UpravKoef();
        UzivatelskeZnacky().Polozky.push_back(std::move(z));
    }
    const auto bunka = [](const TZnackyForm &f, int i) {
        const int c = f.PocetSloupcu();
        return QRect(i % c * 100, i / c * 100, 100, 100).center();
    };
    {
        TZnackyForm f(nullptr);
        f.Vyber(0);
        f.resize(900, 400);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        auto *mrizka = f.findChild<QWidget *>(QStringLiteral("Grid"));
        QTest::mouseDClick(mrizka, Qt::LeftButton, {}, bunka(f, 1));
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.vyb_ID, UzivatelskeZnacky()[1]->id);
    }
    TZnackyForm f(nullptr);
    f.resize(900, 400);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    auto *mrizka = f.findChild<QWidget *>(QStringLiteral("Grid"));
    tOdpovedi o;
    o.kroky = {Odmitni};
    QTest::mouseDClick(mrizka, Qt::LeftButton, {}, bunka(f, 2));
    EXPECT_EQ(o.titulky, std::vector<QString>{QStringLiteral("Úprava fraktální značky pro dřeviny")});
    EXPECT_TRUE(f.isVisible());

    // A copy of the third symbol: the description shows its name, the editor takes OK.
    QString nazevKopie;
    o.titulky.clear();
    o.kroky = {[&nazevKopie](QDialog &dlg) {
                   auto &p = dynamic_cast<TZnackaPopisForm &>(dlg);
                   nazevKopie = p.eNazev->text();
                   p.Potvrd();
                   return p.result();
               },
               [](QDialog &dlg) {
                   auto &ed = dynamic_cast<TZnackaFraktForm &>(dlg);
                   ed.Potvrd();
                   return ed.result();
               }};
    Uzivatel::Klikni(f.bKopie);
    EXPECT_EQ(nazevKopie, QStringLiteral("Strom 2"));
    ASSERT_EQ(UzivatelskeZnacky().Count(), 4);
    const auto *vzor = dynamic_cast<tFraktalniZnacka *>(UzivatelskeZnacky()[2]);
    const auto *kopie = dynamic_cast<tFraktalniZnacka *>(UzivatelskeZnacky()[3]);
    ASSERT_TRUE(vzor && kopie);
    EXPECT_EQ(kopie->Popis, vzor->Popis);
    EXPECT_EQ(kopie->Vetve, vzor->Vetve);
    EXPECT_NE(kopie->id, vzor->id);
    EXPECT_EQ(f.AktIndex(), 3);

    // Deleting the first: No keeps it, Yes removes it.
    QTest::mouseClick(mrizka, Qt::LeftButton, {}, bunka(f, 0));
    d.odpovedi = {0, 1};
    Uzivatel::Klikni(f.bOdstranit);
    ASSERT_EQ(d.zaznamy.size(), 1u);
    EXPECT_TRUE(d.zaznamy[0].text.startsWith(
        QStringLiteral("Opravdu chcete trvale odstranit vybranou značku (popis: Strom 0)?")));
    EXPECT_EQ(UzivatelskeZnacky().Count(), 4);
    Uzivatel::Klikni(f.bOdstranit);
    EXPECT_EQ(UzivatelskeZnacky().Count(), 3);
    EXPECT_EQ(UzivatelskeZnacky()[0]->Popis, QStringLiteral("Strom 1"));
    EXPECT_EQ(f.ePopis->text(), QStringLiteral("Strom 1"));
    f.reject();
}

// The window opened again comes back at the size it was left, on the symbol last current when
// the plant has none of its own ("Vyber" with 0), and on the plant's own symbol otherwise.
TEST(ZnackyForm, OpenedAgainAsItWasLeft) {
    tDataZnacek data;
    for (int i = 0; i < 12; ++i) {
        auto z = std::make_unique<tFraktalniZnacka>();
        z->id = UzivatelskeZnacky().DejNoveID();
        z->Popis = QStringLiteral("Z%1").arg(i);
        UzivatelskeZnacky().Polozky.push_back(std::move(z));
    }
    {
        TZnackyForm f(nullptr);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        f.resize(760, 520);
        QApplication::processEvents();
        auto *mrizka = f.findChild<QWidget *>(QStringLiteral("Grid"));
        const int c = f.PocetSloupcu();
        QTest::mouseClick(mrizka, Qt::LeftButton, {}, QRect(7 % c * 100, 7 / c * 100, 100, 100).center());
        ASSERT_EQ(f.AktIndex(), 7);
        Uzivatel::Klikni(f.bZavrit);
    }
    const struct {
        const char *pripad;
        int16_t vyber;
        int index;
    } pripady[] = {
        {"the plant has the standard symbol", 0, 7},
        {"the plants differ", -1, 7},
        {"the plant has its own", 3, 2},
    };
    for (const auto &p : pripady) {
        TZnackyForm f(nullptr);
        f.Vyber(p.vyber);
        f.show();
        ASSERT_TRUE(Cekani::Ukazano(&f));
        EXPECT_EQ(f.size(), QSize(760, 520)) << p.pripad;
        EXPECT_EQ(f.AktIndex(), p.index) << p.pripad;
        EXPECT_EQ(f.ePopis->text(), QStringLiteral("Z%1").arg(p.index)) << p.pripad;
        EXPECT_TRUE(f.bPouzit->isEnabled()) << p.pripad;
        // Closed where it opened, so the next case starts from the same remembered symbol.
        f.reject();
    }
    // Picking by keys alone: an arrow to the neighbour, Enter takes it.
    TZnackyForm f(nullptr);
    f.Vyber(3);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    auto *mrizka = f.findChild<QWidget *>(QStringLiteral("Grid"));
    ASSERT_TRUE(mrizka->hasFocus());
    QTest::keyClick(mrizka, Qt::Key_Right);
    QTest::keyClick(mrizka, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.vyb_ID, UzivatelskeZnacky()[3]->id);
}

// Two fractal symbols added through the window: each cell shows its own symbol on white (or on
// the highlight when current), and the empty cells after them stay white; what one symbol's
// drawing left on the painter must not fill the next cells.
TEST(ZnackyForm, EveryCellDrawnOnItsOwnBackground) {
    tDataZnacek data;
    TZnackyForm f(nullptr);
    f.resize(900, 400);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    tOdpovedi o;
    const auto fraktalni = [] {
        return std::deque<std::function<int(QDialog &)>>{
            Typ(&TZnackaVyberTypuForm::rbFraktalni), Popis(QStringLiteral("F")), [](QDialog &d) {
                auto &ed = dynamic_cast<TZnackaFraktForm &>(d);
                ed.Potvrd();
                return ed.result();
            }};
    };
    for (int k = 0; k < 2; ++k) {
        o.kroky = fraktalni();
        QTest::mouseClick(f.bPridat, Qt::LeftButton);
    }
    ASSERT_EQ(UzivatelskeZnacky().Count(), 2);
    auto *mrizka = f.findChild<QWidget *>(QStringLiteral("Grid"));
    ASSERT_NE(mrizka, nullptr);
    ASSERT_GE(f.PocetSloupcu(), 4);
    const QImage img = mrizka->grab().toImage();
    const QColor bila(Qt::white);
    const auto bunka = [](int i) { return QRect(i * 100, 0, 100, 100); };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QColor roh = img.pixelColor(bunka(i).topLeft() + QPoint(4, 4));
        if (i == f.AktIndex())
            EXPECT_NE(roh, bila);
        else
            EXPECT_EQ(roh, bila);
        // The symbol itself: something other than the background near the middle.
        const QRect stred = bunka(i).adjusted(30, 30, -30, -30);
        bool kresba = false;
        for (int y = stred.top(); y <= stred.bottom() && !kresba; ++y)
            for (int x = stred.left(); x <= stred.right() && !kresba; ++x) kresba = img.pixelColor(x, y) != roh;
        EXPECT_TRUE(kresba);
    }
    for (int i = 2; i < f.PocetSloupcu(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(img.pixelColor(bunka(i).center()), bila);
        EXPECT_EQ(img.pixelColor(bunka(i).topLeft() + QPoint(4, 4)), bila);
    }
    f.reject();
}
