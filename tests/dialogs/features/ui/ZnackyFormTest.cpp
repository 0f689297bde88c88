// The user symbol window and its dialogs: adding through the kind, description and editor
// steps (and cancelling each), drawing a vector symbol with the mouse, the fractal and
// picture editors, picking for a plant, and the library surviving a restart.
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>

#include "canvas/Grafika.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "dialogs/features/ui/ZnackyForm.h"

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
        UzivatelskeZnackyDat::NastavSlozkuDat(dir.path());
        UzivatelskeZnacky().Polozky.clear();
        UzivatelskeZnacky().Zmenen = false;
    }
    ~tDataZnacek() {
        UzivatelskeZnacky().Polozky.clear();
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

    // Picking: the second-row symbol is preselected and taken by "&Použít".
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
