// The databank browser, its filter dialog and the record editor, driven through their widgets.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QContextMenuEvent>
#include <QClipboard>
#include <QBuffer>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTableWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTabWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <gtest/gtest.h>

#include "DrevinyPomocne.h"
#include "KresbyPomocne.h"
#include "common/KontrolaOken.h"
#include "common/Lokalizace.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "core/Slozky.h"
#include "plantdb/Dreviny.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/Vdf2.h"
#include "plantdb/ui/ListaFotografii.h"
#include "plantdb/ModelStromuDefinice.h"
#include "plantdb/ModelyStromuCache.h"
#include "plantdb/VlastniUdaje.h"
#include "plantdb/ui/DatabankaRostlin.h"
#include "plantdb/ui/DrevinyEditor.h"
#include "plantdb/ui/DrevinyFiltrForm.h"
#include "plantdb/ui/DrevinyPodDialogy.h"
#include "plantdb/ui/VyberKresebRostlin.h"
#include "plantdb/ui/FotografieRostliny.h"
#include "plantdb/ui/ModelStromuEditor.h"
#include "plantdb/ui/RegistraceDatabankyRostlin.h"
#include "plantdb/ui/VlastniFotka.h"
#include "core/ui/DrawGrid.h"
#include "core/ui/VyberBarvy.h"
#include "printing/reports/PripojeneFotky.h"
#include "project/Projekt.h"
#include "common/Cekani.h"
#include "common/Uzivatel.h"
#include "common/ZaPripadu.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kHlavickaDb = 10;

std::vector<tDrevina> RostlinyProhlizece() {
    std::vector<tDrevina> v = {
        Drevina(1, 3, u"Acer platanoides"_s, u"javor mléč"_s),
        Drevina(2, 3, u"Acer platanoides 'Crimson King'"_s, u"javor mléč"_s),
        Drevina(3, 3, u"Tilia cordata"_s, u"lípa srdčitá"_s),
        Drevina(4, 3, u"Acer campestre"_s, u"javor babyka"_s),
        Drevina(5, 3, u"Betula pendula"_s, u"bříza bělokorá"_s),
        Drevina(6, 3, u"Hosta sieboldiana"_s, u"bohyška"_s, 10),
        Drevina(7, 3, u"12 Apostles"_s, u"dvanáct"_s),
    };
    // Woody records of the basic assortment: a code no choice stands for is saved as the
    // choice shown, which the tests of a change to one field would see too.
    for (tDrevina &d : v)
        if (d.JeDrevina()) d.Cha.Sortiment = 1;
    v[2].Cha.Vyska = 2500;
    v[2].Cha.Sirka = 1234;
    v[5].TrvCha.VyskaOd = 40;
    v[5].TrvCha.VyskaDo = 62;
    return v;
}

// Runs `akce` on the modal dialog of the type that opens next.
template <class T>
void NaDialogu(std::function<void(T *)> akce) {
    QTimer::singleShot(0, ZaPripadu::Kontext(), [akce] {
        auto *d = qobject_cast<T *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        akce(d);
    });
}

// Clicks a colour swatch, chooses palette colour `index` in the picker that opens (-1: "Bez
// barvy") with the pointer and confirms; tells whether the picker opened on "Bez barvy".
bool VyberBarvu(QPushButton *swatch, int index) {
    // Shared, not a reference: a picker that never opens must not leave the timer writing into
    // a finished call.
    auto otevrenBezBarvy = std::make_shared<bool>(false);
    NaDialogu<TVyberBarvyForm>([index, otevrenBezBarvy](TVyberBarvyForm *d) {
        ASSERT_TRUE(Cekani::Ukazano(d));
        *otevrenBezBarvy = d->xBezBarvy->isChecked();
        if (index < 0) {
            QTest::mouseClick(d->xBezBarvy, Qt::LeftButton, {}, QPoint(6, d->xBezBarvy->height() / 2));
        } else {
            tDrawGrid *g = nullptr;
            int sloupec = 0, radek = 0;
            ASSERT_TRUE(d->BunkaPalety(index, g, sloupec, radek));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(sloupec, radek).center());
            EXPECT_EQ(d->AktBarva, index);
        }
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    QTest::mouseClick(swatch, Qt::LeftButton);
    return *otevrenBezBarvy;
}

struct DatabankaRostlinTest : ::testing::Test {
    tLokalizace cestina{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    tSlozka slozka;
    tZaznamDialogu dialogy;
    std::unique_ptr<tDreviny> db;
    tVlastniUdajeORostlinach poznamky;
    std::unique_ptr<TDbfDrevinyForm> okno;
    uint16_t predtimUzivatel = ConfigDat::Config().usernr;

    DatabankaRostlinTest() { ConfigDat::Config().usernr = 7; }
    ~DatabankaRostlinTest() override {
        okno.reset();
        db.reset();
        ConfigDat::Config().usernr = predtimUzivatel;
    }

    QString Soubor() const { return slozka.Soubor(u"Dreviny.dat"_s); }
    void Otevri(const std::vector<tDrevina> &v, uint8_t jazyk = 0) {
        okno.reset();
        db.reset();
        ZapisSoubor(Soubor(), Databanka(v, 6270, jazyk));
        db = std::make_unique<tDreviny>(slozka.Cesta(), slozka.Cesta());
        okno = std::make_unique<TDbfDrevinyForm>(nullptr, db.get(), &poznamky);
    }
    QString Bunka(int radek, int sloupec) const {
        return okno->Model->data(okno->Model->index(radek, sloupec), Qt::DisplayRole).toString();
    }
    QString Hlavicka(int sloupec) const {
        return okno->Model->headerData(sloupec, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    QString AktNazev() const {
        const int r = okno->AktTaxon();
        return r < 0 ? QString() : DrevinyDat::DejLatinskyNazev(*db->RStrom_P(r));
    }
    // Shows the window in browse mode, runs `akce` inside and closes it.
    void VOkne(const std::function<void()> &akce) {
        QTimer::singleShot(0, ZaPripadu::Kontext(), [this, akce] {
            akce();
            okno->done(ModalniVysledek::mrCancel);
        });
        okno->Prochazej();
    }
};

} // namespace

// The settings choose whether the browser opens with the photo strip and the user's notes
// shown; each is shown exactly when its setting is on.
TEST_F(DatabankaRostlinTest, SettingsChooseThePhotosAndNotesOfTheFirstShowing) {
    const bool fotky = ConfigDat::Config().DatabankaStdSFotkami, poznamky = ConfigDat::Config().DatabankaStdSPoznamkami;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ConfigDat::Config().DatabankaStdSFotkami = i & 1;
        ConfigDat::Config().DatabankaStdSPoznamkami = i & 2;
        Otevri(RostlinyProhlizece());
        okno->show();
        EXPECT_EQ(okno->eFoto->isChecked(), bool(i & 1));
        EXPECT_EQ(okno->ePoznamky->isChecked(), bool(i & 2));
        EXPECT_EQ(okno->pFoto->isVisible(), bool(i & 1));
        EXPECT_EQ(okno->pPoznamky->isVisible(), bool(i & 2));
        okno->hide();
    }
    ConfigDat::Config().DatabankaStdSFotkami = fotky;
    ConfigDat::Config().DatabankaStdSPoznamkami = poznamky;
}

// The record's assortment, type and growth hold codes no choice stands for (0, 5 and 7): the
// editor shows them as "základní", a conifer and a climber, and the record saved holds them so.
TEST_F(DatabankaRostlinTest, TypedSearchThenEditWritesTheHeightTheShownChoicesAndTheChangeStamp) {
    std::vector<tDrevina> v = RostlinyProhlizece();
    v[2].Cha.Sortiment = 0;
    v[2].Cha.Typ = 5;
    v[2].Cha.Vzrust = 7;
    Otevri(v);
    const QByteArray pred = CtiSoubor(Soubor());
    int vysledekEditoru = -1;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        QTest::keyClicks(okno->eHledat, u"tilia co"_s);
        EXPECT_EQ(AktNazev(), u"Tilia cordata"_s);
        NaDialogu<TDreviny1Form>([&](TDreviny1Form *e) {
            EXPECT_EQ(e->zVyska->text(), u"25"_s);
            EXPECT_TRUE(e->zSortiment[0]->isChecked());
            EXPECT_TRUE(e->zJehlic->isChecked());
            EXPECT_TRUE(e->zPop->isChecked());
            QTest::mouseClick(e->zVyska, Qt::LeftButton);
            QTest::keyClick(e->zVyska, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e->zVyska, u"12,5"_s);
            QTest::mouseClick(e->btnOk, Qt::LeftButton);
            vysledekEditoru = e->result();
        });
        QTest::keyClick(okno->eHledat, Qt::Key_Return);
        okno->done(ModalniVysledek::mrOk);
    });
    okno->Prochazej();
    EXPECT_EQ(vysledekEditoru, ModalniVysledek::mrOk);

    const QByteArray po = CtiSoubor(Soubor());
    ASSERT_EQ(po.size(), pred.size());
    const qsizetype zacatek = kHlavickaDb + 2 * kVelikostDreviny;
    const qsizetype vyska = zacatek + qsizetype(offsetof(tDrevina, Cha) + offsetof(tCharakt, Vyska));
    const qsizetype zmenil = zacatek + qsizetype(offsetof(tDrevina, Zmenil));
    const std::set<qsizetype> volby{zacatek + qsizetype(offsetof(tDrevina, Cha) + offsetof(tCharakt, Sortiment)),
                                    zacatek + qsizetype(offsetof(tDrevina, Cha) + offsetof(tCharakt, Typ)),
                                    zacatek + qsizetype(offsetof(tDrevina, Cha) + offsetof(tCharakt, Vzrust))};
    std::vector<qsizetype> jine;
    for (qsizetype i = 0; i < po.size(); ++i)
        if (po[i] != pred[i] && !(i >= vyska && i < vyska + 2) && !(i >= zmenil && i < zmenil + 4) && !volby.count(i))
            jine.push_back(i);
    EXPECT_TRUE(jine.empty()) << "first other changed byte " << (jine.empty() ? -1 : jine.front());
    tDrevina d;
    std::memcpy(&d, po.constData() + zacatek, sizeof d);
    EXPECT_EQ(d.Cha.Vyska, 1250);
    // Saved as shown: "základní", a conifer, a climber.
    EXPECT_EQ(d.Cha.Sortiment, 1);
    EXPECT_EQ(d.Cha.Typ, 0);
    EXPECT_EQ(d.Cha.Vzrust, 2);
    EXPECT_EQ(d.Zmenil, 7);
    EXPECT_NE(d.ZmenilDne, 0);
}

TEST_F(DatabankaRostlinTest, SearchTextsSelectTheirPlant) {
    Otevri(RostlinyProhlizece());
    tProjekt projekt;
    projekt.Cisla.PridejPolozku(4, 12);  // plant index 4 carries number 12 in the plan
    struct tPripad {
        QString text;
        bool sProjektem;
        QString ocekavany;  // empty: the row stays where it was
    };
    const tPripad pripady[] = {
        {u"12"_s, true, u"Betula pendula"_s},
        {u"12"_s, false, u"12 Apostles"_s},
        {u"'Crimson"_s, false, u"Acer platanoides 'Crimson King'"_s},
        {u"acer pla"_s, false, u"Acer platanoides"_s},
        {u"acer platanoides 'Crimson"_s, false, u"Acer platanoides 'Crimson King'"_s},
        {u"quercus"_s, false, {}},
        {u"99"_s, true, {}},
    };
    VOkne([&] {
        for (const tPripad &p : pripady) {
            okno->pr = p.sProjektem ? &projekt : nullptr;
            okno->NastavAktRadek(1);
            const QString pred = AktNazev();
            okno->eHledat->clear();
            QTest::keyClicks(okno->eHledat, p.text);
            EXPECT_EQ(AktNazev(), p.ocekavany.isEmpty() ? pred : p.ocekavany) << p.text.toStdString();
        }
        okno->pr = nullptr;
    });
}

// A search text that no name of the shown naming begins with leaves the row where the search
// came before (at the plant of its first letters): the box turns red with "Název nenalezen"
// beside it, and Enter in it picks nothing; a text that names a plant again takes both away
// and Enter picks that plant.
TEST_F(DatabankaRostlinTest, ASearchThatFindsNoNameSaysSoAndEnterPicksNothing) {
    Otevri(RostlinyProhlizece());
    struct tPripad {
        bool narodni;
        QString text, videny;  // the row the search is left on
        bool shoda, pismenoShoda;  // whether the text, and its first letter alone, name a plant
    };
    const tPripad pripady[] = {
        {true, u"Buxus"_s, u"Hosta sieboldiana"_s, false, true},   // "b" finds "bohyška", then nothing
        {true, u"Malus"_s, u"Hosta sieboldiana"_s, false, false},  // no national name begins with "m"
        {false, u"habr"_s, u"Hosta sieboldiana"_s, false, true},   // "h" finds Hosta, then nothing
        {false, u"Tilia co"_s, u"Tilia cordata"_s, true, true},
        {true, u"lípa"_s, u"Tilia cordata"_s, true, true},
    };
    for (const tPripad &p : pripady) {
        SCOPED_TRACE(p.text.toStdString());
        int vybrana = -2;
        bool otevrenoPoEnteru = false;
        QObject radek;  // the answer goes with this row, whose locals it captures
        QTimer::singleShot(0, &radek, [&] {
            ASSERT_TRUE(Cekani::Ukazano(okno.get()));
            okno->eNazvoslovi->setFocus();
            QTest::keyClick(okno->eNazvoslovi, p.narodni ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_EQ(db->RaditCes(), p.narodni);
            okno->NastavAktRadek(1);
            okno->eHledat->setFocus();
            okno->eHledat->selectAll();
            QTest::keyClick(okno->eHledat, Qt::Key_Delete);
            for (const QChar c : p.text) QTest::sendKeyEvent(QTest::Click, okno->eHledat, Qt::Key_unknown, QString(c), Qt::NoModifier);
            EXPECT_EQ(AktNazev(), p.videny);
            EXPECT_EQ(okno->lNenalezeno->isVisible(), !p.shoda);
            // The box's own colour on the screen: red without a match, the search yellow with one.
            const QImage obr = okno->eHledat->grab().toImage();
            const QColor pozadi = obr.pixelColor(obr.width() - 6, obr.height() / 2);
            EXPECT_EQ(pozadi.red() > 0xf0 && pozadi.green() < 0xe0, !p.shoda) << pozadi.name().toStdString();
            if (!p.shoda) {
                EXPECT_GE(okno->lNenalezeno->width(), okno->lNenalezeno->sizeHint().width());
                QTest::keyClick(okno->eHledat, Qt::Key_Return);
                otevrenoPoEnteru = okno->isVisible();
                // Back to the first letter: the mark goes where it names a plant.
                while (okno->eHledat->text().size() > 1) QTest::keyClick(okno->eHledat, Qt::Key_Backspace);
                EXPECT_EQ(okno->lNenalezeno->isVisible(), !p.pismenoShoda);
                okno->done(ModalniVysledek::mrCancel);
                return;
            }
            QTest::keyClick(okno->eHledat, Qt::Key_Return);
        });
        QTimer::singleShot(Cekani::kMez, okno.get(), [this] {
            if (okno->isVisible()) okno->done(ModalniVysledek::mrCancel);
        });
        vybrana = okno->VyberRostlinu(nullptr, -1, true, true);
        if (p.shoda) {
            ASSERT_GE(vybrana, 0);
            EXPECT_EQ(DrevinyDat::DejLatinskyNazev(*db->RStrom_P(vybrana)), p.videny);
        } else {
            EXPECT_TRUE(otevrenoPoEnteru);
            EXPECT_EQ(vybrana, -1);
        }
    }
}

TEST_F(DatabankaRostlinTest, KeysOverTheListAndInTheSearchEdit) {
    Otevri(RostlinyProhlizece());
    VOkne([&] {
        okno->eHledat->setText(u"acer"_s);
        okno->DrGrid->setFocus();
        QTest::keyClick(okno->DrGrid, Qt::Key_B);
        EXPECT_EQ(okno->eHledat->text(), u"b"_s);
        EXPECT_EQ(AktNazev(), u"Betula pendula"_s);
        const int radek = okno->AktRadek();
        okno->eHledat->setFocus();
        QTest::keyClick(okno->eHledat, Qt::Key_PageDown);
        EXPECT_EQ(okno->AktRadek(), radek + 1);
        EXPECT_TRUE(okno->eHledat->text().isEmpty());
        QTest::keyClick(okno->eHledat, Qt::Key_PageUp);
        QTest::keyClick(okno->eHledat, Qt::Key_PageUp);
        EXPECT_EQ(okno->AktRadek(), radek - 1);
        // F4 over the list goes back to the search edit with its text selected, to type anew.
        QTest::keyClicks(okno->eHledat, u"til"_s);
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        okno->DrGrid->setFocus();
        QTest::keyClick(okno->DrGrid, Qt::Key_F4);
        EXPECT_EQ(QApplication::focusWidget(), okno->eHledat);
        EXPECT_EQ(okno->eHledat->selectedText(), u"til"_s);
        EXPECT_EQ(AktNazev(), u"Tilia cordata"_s);
    });
}

// The browser opens again as it was left: the search text is kept, selected and focused, so
// that typing replaces it, and the row it found is still current.
TEST_F(DatabankaRostlinTest, ReopensWithTheSearchSelectedAndItsRowCurrent) {
    Otevri(RostlinyProhlizece());
    VOkne([&] {
        QTest::keyClicks(okno->eHledat, u"tili"_s);
        EXPECT_EQ(AktNazev(), u"Tilia cordata"_s);
        okno->DrGrid->setFocus();
    });
    QWidget *fokus = nullptr;
    QString oznaceno, nazev;
    VOkne([&] {
        fokus = QApplication::focusWidget();
        oznaceno = okno->eHledat->selectedText();
        nazev = AktNazev();
        // Typing now starts a new search.
        QTest::keyClicks(QApplication::focusWidget(), u"bet"_s);
        EXPECT_EQ(okno->eHledat->text(), u"bet"_s);
        EXPECT_EQ(AktNazev(), u"Betula pendula"_s);
    });
    EXPECT_EQ(fokus, okno->eHledat);
    EXPECT_EQ(oznaceno, u"tili"_s);
    EXPECT_EQ(nazev, u"Tilia cordata"_s);
}

TEST_F(DatabankaRostlinTest, CellsFollowNamingLanguageAndFilter) {
    Otevri(RostlinyProhlizece(), htwSlovenstina);
    VOkne([&] {
        EXPECT_EQ(Hlavicka(1), u"Vědecký název"_s);
        EXPECT_EQ(Hlavicka(2), u"Slovenský název"_s);
        const int lipa = db->NajdiRostlinu(2);
        ASSERT_GE(lipa, 0);
        EXPECT_EQ(Bunka(lipa, 1), u"Tilia cordata"_s);
        EXPECT_EQ(Bunka(lipa, 4), u"12,3"_s);
        EXPECT_EQ(Bunka(lipa, 5), u"25,00"_s);
        const int hosta = db->NajdiRostlinu(5);
        EXPECT_EQ(Bunka(hosta, 4), QString());
        EXPECT_EQ(Bunka(hosta, 5), u"0,51"_s);

        okno->eNazvoslovi->setFocus();
        QTest::keyClick(okno->eNazvoslovi, Qt::Key_Down);
        EXPECT_EQ(Hlavicka(1), u"Slovenský název"_s);
        EXPECT_EQ(Bunka(db->NajdiRostlinu(2), 1), u"lípa srdčitá"_s);
        QTest::keyClick(okno->eNazvoslovi, Qt::Key_Up);
        EXPECT_EQ(Hlavicka(1), u"Vědecký název"_s);

        const QModelIndex cislo = okno->Model->index(0, 0);
        EXPECT_FALSE(okno->Model->data(cislo, Qt::ForegroundRole).isValid());
        tDrevinaFiltr f{};
        DrevinyDat::NastavShortString(f.Lat, 50, u"acer"_s);
        f.AktivniDr = 1;
        db->ZapniFiltr(f);
        okno->NastavGrid();
        EXPECT_TRUE(okno->Model->data(cislo, Qt::ForegroundRole).isValid());
    });
}

// The naming chosen with the keyboard on "Názvosloví:": the list sorts and searches by the
// national names, the plant that was current stays current, and back again.
TEST_F(DatabankaRostlinTest, NamingChosenOnItsBoxKeepsThePlantAndSearchesByIt) {
    Otevri(RostlinyProhlizece());
    VOkne([&] {
        QTest::keyClicks(okno->eHledat, u"tilia"_s);
        ASSERT_EQ(AktNazev(), u"Tilia cordata"_s);
        okno->eNazvoslovi->setFocus();
        QTest::keyClick(okno->eNazvoslovi, Qt::Key_Down);
        EXPECT_EQ(okno->eNazvoslovi->currentText(), u"národní"_s);
        EXPECT_TRUE(db->RaditCes());
        EXPECT_EQ(Hlavicka(1), u"Český název"_s);
        EXPECT_EQ(Bunka(okno->AktRadek() - 1, 1), u"lípa srdčitá"_s);
        EXPECT_EQ(AktNazev(), u"Tilia cordata"_s);
        // The search now reads national names.
        okno->eHledat->setFocus();
        okno->eHledat->selectAll();
        QTest::keyClicks(okno->eHledat, u"dva"_s);
        EXPECT_EQ(AktNazev(), u"12 Apostles"_s);
        okno->eNazvoslovi->setFocus();
        QTest::keyClick(okno->eNazvoslovi, Qt::Key_Up);
        EXPECT_FALSE(db->RaditCes());
        EXPECT_EQ(Hlavicka(1), u"Vědecký název"_s);
        EXPECT_EQ(AktNazev(), u"12 Apostles"_s);
    });
}

TEST_F(DatabankaRostlinTest, EmptyListShowsOneEmptyRowWithCommandsDisabled) {
    Otevri(RostlinyProhlizece());
    VOkne([&] {
        okno->eZobrDreviny->click();
        okno->eZobrTrvalky->click();
        EXPECT_EQ(okno->Model->rowCount(), 1);
        EXPECT_EQ(Bunka(0, 1), QString());
        EXPECT_EQ(okno->AktTaxon(), -1);
        EXPECT_FALSE(okno->aUpravit->isEnabled());
        okno->eZobrDreviny->click();
        okno->eZobrTrvalky->click();
        EXPECT_EQ(okno->Model->rowCount(), 7);
    });
    // A picker of perennials shows them alone; with an empty list its OK does nothing.
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        EXPECT_FALSE(okno->eZobrDreviny->isChecked());
        EXPECT_FALSE(okno->eZobrDreviny->isEnabled());
        EXPECT_TRUE(okno->btnStorno->isVisible());
        EXPECT_EQ(okno->Model->rowCount(), 1);
        EXPECT_EQ(AktNazev(), u"Hosta sieboldiana"_s);
        okno->eFiltrVlastni->click();  // every sample plant has an author: all are the user's
        EXPECT_EQ(okno->AktTaxon(), -1);
        EXPECT_FALSE(okno->btnOk->isEnabled());
        QTest::mouseClick(okno->btnOk, Qt::LeftButton);
        EXPECT_TRUE(okno->isVisible());
        okno->eFiltrVlastni->click();
        QTest::mouseClick(okno->btnOk, Qt::LeftButton);
    });
    EXPECT_EQ(okno->VyberRostlinu(nullptr, -1, false, true), 5);
}

TEST_F(DatabankaRostlinTest, PickerReleasesAFilterThatHidesThePreselectedPlant) {
    Otevri(RostlinyProhlizece());
    tDrevinaFiltr f{};
    DrevinyDat::NastavShortString(f.Lat, 50, u"acer"_s);
    f.AktivniDr = 1;
    db->ZapniFiltr(f);
    okno->eFiltrovatDr->setChecked(true);
    okno->eFiltrovatTr->setChecked(true);
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        EXPECT_FALSE(okno->eFiltrovatDr->isChecked());
        EXPECT_FALSE(okno->eFiltrovatTr->isChecked());
        EXPECT_EQ(AktNazev(), u"Betula pendula"_s);
        QTest::keyClick(okno->DrGrid, Qt::Key_Return);
    });
    EXPECT_EQ(okno->VyberRostlinu(nullptr, 4, true, false), 4);
    // Escape, in the search edit as over the list, leaves the picker with no plant, although
    // a plant is current.
    for (QWidget *kde : std::initializer_list<QWidget *>{okno->eHledat, okno->DrGrid}) {
        QString videno;
        QObject odpovedKola;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola, [&, kde] {
            videno = AktNazev();
            kde->setFocus();
            QTest::keyClick(kde, Qt::Key_Escape);
        });
        // Should Escape not close it, the picker is closed with OK after a while: the test
        // then fails instead of waiting for ever.
        QTimer::singleShot(Cekani::kMez, okno.get(), [this] {
            if (okno->isVisible()) okno->done(ModalniVysledek::mrOk);
        });
        EXPECT_EQ(okno->VyberRostlinu(nullptr, 4, true, false), -1) << kde->objectName().toStdString();
        EXPECT_EQ(videno, u"Betula pendula"_s);
    }
}

TEST_F(DatabankaRostlinTest, FilterDialogDecidesBothFilterBoxes) {
    Otevri(RostlinyProhlizece());
    VOkne([&] {
        // Conditions confirmed while neither box is ticked tick both and filter the list.
        NaDialogu<TDrevinyFiltrForm>([](TDrevinyFiltrForm *d) {
            d->zVyskaOd->setText(u"1,5"_s);
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
        });
        okno->NastavFiltr(true);
        tDrevinaFiltr f;
        db->DejFiltr(f);
        EXPECT_EQ(f.Cha.VyskaOd, 150);
        EXPECT_TRUE(okno->eFiltrovatDr->isChecked() && okno->eFiltrovatTr->isChecked());
        EXPECT_TRUE(okno->eFiltrovatDr->isEnabled());
        EXPECT_EQ(okno->Model->rowCount(), 2);  // Tilia (25 m) and the perennial pass

        // An emptied filter disables both boxes; their ticks stay.
        NaDialogu<TDrevinyFiltrForm>([](TDrevinyFiltrForm *d) {
            d->Vymazat();
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
        });
        okno->NastavFiltr(true);
        EXPECT_FALSE(okno->eFiltrovatDr->isEnabled());
        EXPECT_FALSE(okno->eFiltrovatTr->isEnabled());
        EXPECT_TRUE(okno->eFiltrovatDr->isChecked());
        EXPECT_FALSE(db->FiltrZapnuty());
        EXPECT_EQ(okno->Model->rowCount(), 7);
    });
}

// Enter on a focused button presses that button, not "Zavřít": on "Nastavit..." it opens the
// filter dialog, and after Esc there (the focus back on the button) it opens it again; the
// browser stays open.
TEST_F(DatabankaRostlinTest, EnterPressesTheFocusedButton) {
    Otevri(RostlinyProhlizece());
    VOkne([&] {
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            okno->activateWindow();
            ASSERT_TRUE(Cekani::Aktivni(okno.get()));
            // Back from the filter dialog, the browser takes the keyboard again as it activates.
            okno->aFiltrDreviny->setFocus(Qt::TabFocusReason);
            ASSERT_EVENTUALLY(QApplication::focusWidget() == okno->aFiltrDreviny);
            bool otevren = false;
            NaDialogu<TDrevinyFiltrForm>([&](TDrevinyFiltrForm *d) {
                otevren = true;
                QTest::keyClick(d, Qt::Key_Escape);
            });
            QTest::keyClick(okno->aFiltrDreviny, Qt::Key_Return);
            ASSERT_TRUE(okno->isVisible());
            EXPECT_TRUE(otevren);
        }
    });
}

// The woody filter as the user sets it: "Nastavit..." pressed, the height typed key by key, OK
// clicked. A plant without a height fails a height condition until "uncertain" is ticked; an
// upper bound then drops the plant that is taller. The list shows each result at once.
TEST_F(DatabankaRostlinTest, FilterTypedInItsDialogNarrowsTheListAndUncertainLetsUnknownsIn) {
    Otevri(RostlinyProhlizece());
    VOkne([&] {
        struct tKrok {
            const char *nazev;
            std::function<void(TDrevinyFiltrForm *)> zadej;
            int radku;
        };
        const tKrok kroky[] = {
            {"at least 1.5 m",
             [](TDrevinyFiltrForm *d) {
                 QTest::mouseClick(d->zVyskaOd, Qt::LeftButton);
                 QTest::keyClicks(d->zVyskaOd, u"1,5"_s);
             },
             2},  // Tilia (25 m) and the perennial, which the woody conditions do not touch
            {"uncertain ticked",
             [](TDrevinyFiltrForm *d) { QTest::mouseClick(d->dNejiste, Qt::LeftButton, {}, QPoint(6, d->dNejiste->height() / 2)); },
             7},  // the plants without a height come back
            {"at most 20 m as well",
             [](TDrevinyFiltrForm *d) {
                 QTest::mouseClick(d->zVyskaDo, Qt::LeftButton);
                 QTest::keyClicks(d->zVyskaDo, u"20"_s);
             },
             6},  // Tilia is too tall
        };
        for (const tKrok &k : kroky) {
            SCOPED_TRACE(k.nazev);
            bool otevren = false;
            NaDialogu<TDrevinyFiltrForm>([&](TDrevinyFiltrForm *d) {
                otevren = true;
                k.zadej(d);
                QTest::mouseClick(d->btnOk, Qt::LeftButton);
            });
            QTest::mouseClick(okno->aFiltrDreviny, Qt::LeftButton);
            ASSERT_TRUE(otevren);
            EXPECT_EQ(okno->Model->rowCount(), k.radku);
        }
        tDrevinaFiltr f;
        db->DejFiltr(f);
        EXPECT_EQ(f.Cha.VyskaOd, 150);
        EXPECT_EQ(f.Cha.VyskaDo, 2000);
        EXPECT_TRUE(f.Nejiste);
    });
}

// A record saved in the editor takes its place in the list at once: a renamed plant is sorted
// anew and stays current, a plant that no longer meets the filter leaves the list, a plant added
// while the filter is on shows when it meets it, and a step to the next plant goes to the
// neighbour the user saw before the list was sorted again. An addition given up leaves the
// plant it started from current.
TEST_F(DatabankaRostlinTest, SavedRecordIsSortedAndFilteredAgain) {
    struct tPripad {
        const char *nazev;
        QString filtr;        // typed into the filter's scientific-name words; empty: no filter
        QString hledat;       // typed into the search to pick the plant
        bool pridat;          // "Přidat..." a woody plant instead of "Upravit..."
        QString novyNazev;    // typed over the scientific name in the editor; empty: Escape
        bool dalsi;           // left with "Následující rostlina" instead of OK
        QStringList radky;    // the list afterwards, as its scientific-name column shows it
        QString aktualni;     // the current plant afterwards
        QString dalsiEditor;  // the plant the step opened the editor on
    };
    const QString zzz = u"Zzz campestre"_s;
    const tPripad pripady[] = {
        {"renamed, no filter", {}, u"acer ca"_s, false, zzz, false,
         {u"12 Apostles"_s, u"Acer platanoides"_s, u"Acer platanoides 'Crimson King'"_s, u"Betula pendula"_s,
          u"Hosta sieboldiana"_s, u"Tilia cordata"_s, zzz},
         zzz, {}},
        {"renamed out of the filter", u"Acer"_s, u"acer ca"_s, false, zzz, false,
         {u"Acer platanoides"_s, u"Acer platanoides 'Crimson King'"_s}, u"Acer platanoides"_s, {}},
        {"added into the filter", u"Acer"_s, {}, true, u"Acer rubrum"_s, false,
         {u"Acer campestre"_s, u"Acer platanoides"_s, u"Acer platanoides 'Crimson King'"_s, u"Acer rubrum"_s},
         u"Acer rubrum"_s, {}},
        {"addition given up under the filter", u"Acer"_s, u"acer pl"_s, true, {}, false,
         {u"Acer campestre"_s, u"Acer platanoides"_s, u"Acer platanoides 'Crimson King'"_s}, u"Acer platanoides"_s, {}},
        {"renamed, then the next plant", {}, u"acer ca"_s, false, zzz, true,
         {u"12 Apostles"_s, u"Acer platanoides"_s, u"Acer platanoides 'Crimson King'"_s, u"Betula pendula"_s,
          u"Hosta sieboldiana"_s, u"Tilia cordata"_s, zzz},
         u"Acer platanoides"_s, u"Acer platanoides"_s},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Otevri(RostlinyProhlizece());
        QStringList radky;
        QString aktualni, dalsiEditor;
        bool upraveno = false;
        VOkne([&] {
            if (!c.filtr.isEmpty()) {
                NaDialogu<TDrevinyFiltrForm>([&](TDrevinyFiltrForm *d) {
                    QTest::mouseClick(d->dLat, Qt::LeftButton);
                    QTest::keyClicks(d->dLat, c.filtr);
                    QTest::mouseClick(d->btnOk, Qt::LeftButton);
                });
                QTest::mouseClick(okno->aFiltrDreviny, Qt::LeftButton);
                ASSERT_TRUE(okno->eFiltrovatDr->isChecked());
            }
            // The name typed over the old one, then OK or the step to the next plant.
            auto prepis = [&](TDreviny1Form *e) {
                upraveno = true;
                if (c.novyNazev.isEmpty()) {
                    QTest::keyClick(e, Qt::Key_Escape);
                    return;
                }
                QTest::mouseClick(e->dLat, Qt::LeftButton);
                QTest::keyClick(e->dLat, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(e->dLat, c.novyNazev);
                if (!c.dalsi) {
                    QTest::mouseClick(e->btnOk, Qt::LeftButton);
                    return;
                }
                NaDialogu<TDreviny1Form>([&](TDreviny1Form *dalsi) {
                    dalsiEditor = dalsi->dLat->text();
                    QTest::keyClick(dalsi, Qt::Key_Escape);
                });
                QTest::mouseClick(e->bNasledujici, Qt::LeftButton);
            };
            if (!c.hledat.isEmpty()) QTest::keyClicks(okno->eHledat, c.hledat);
            if (c.pridat) {
                NaDialogu<TDrevinyVyberTypuPolozkyForm>([&](TDrevinyVyberTypuPolozkyForm *typ) {
                    NaDialogu<TDreviny1Form>(prepis);
                    QTest::mouseClick(typ->aNovaDrevina, Qt::LeftButton);
                });
                QTest::mouseClick(okno->aPridat, Qt::LeftButton);
            } else {
                NaDialogu<TDreviny1Form>(prepis);
                QTest::mouseClick(okno->aUpravit, Qt::LeftButton);
            }
            for (int r = 0; r < okno->Model->rowCount(); ++r) radky << Bunka(r, 1);
            aktualni = AktNazev();
        });
        EXPECT_TRUE(upraveno);
        EXPECT_EQ(radky, c.radky) << radky.join(u'|').toStdString();
        EXPECT_EQ(aktualni, c.aktualni);
        EXPECT_EQ(dalsiEditor, c.dalsiEditor);
    }
}

TEST(DrevinyFiltrFormTest, RecordBytesOkAndStorno) {
    const tLokalizace cestina(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tZaznamDialogu dialogy;
    TDrevinyFiltrForm f;
    // What the user types over an edit: select its text with Ctrl+A, then the keys one by one.
    const auto prepis = [](QLineEdit *e, const char *text) {
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, QString::fromLatin1(text));
    };
    tDrevinaFiltr zaznam{};
    zaznam.TrvCha.VyskaOd = 30;
    zaznam.Pou.p[1] = 0x24;

    // Woody height typed as 1,5 lands in the woody part; the perennial part stays.
    f.Nastav(&zaznam, false, true);
    prepis(f.zVyskaOd, "1,5");
    QTest::mouseClick(f.zVzrust[1], Qt::LeftButton, {}, QPoint(6, f.zVzrust[1]->height() / 2));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    const auto *b = reinterpret_cast<const uint8_t *>(&zaznam);
    EXPECT_EQ(b[offsetof(tDrevinaFiltr, Cha) + offsetof(tCharaktFiltr, VyskaOd)], 150);
    EXPECT_EQ(zaznam.Cha.Vzrust, 2);
    EXPECT_EQ(zaznam.TrvCha.VyskaOd, 30);
    EXPECT_EQ(zaznam.Pou.p[1], 0x24);

    // A perennial edit leaves the woody part as it was.
    f.Nastav(&zaznam, false, false);
    EXPECT_EQ(f.eTrvVyskaDo->text(), QString());  // a zero perennial height is an empty edit
    prepis(f.eTrvVyskaDo, "0,8");
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(zaznam.TrvCha.VyskaDo, 80);
    EXPECT_EQ(zaznam.Cha.VyskaOd, 150);
    EXPECT_EQ(zaznam.Pou.p[1], 0x24);

    // OK without a change closes as Storno and writes nothing.
    const tDrevinaFiltr pred = zaznam;
    f.Nastav(&zaznam, false, true);
    EXPECT_EQ(f.zVyskaDo->text(), u"0"_s);  // a zero woody height shows as "0"
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrCancel);
    EXPECT_EQ(std::memcmp(&pred, &zaznam, sizeof pred), 0);

    // Storno asks only after a change, and No keeps the dialog open with the change.
    f.Nastav(&zaznam, false, true);
    f.show();
    QTest::mouseClick(f.btnStorno, Qt::LeftButton);
    EXPECT_TRUE(dialogy.zaznamy.empty());
    f.Nastav(&zaznam, false, true);
    f.show();
    prepis(f.zSirkaDo, "3");
    dialogy.odpovedi = {0};
    QTest::mouseClick(f.btnStorno, Qt::LeftButton);
    ASSERT_EQ(dialogy.Texty(), QStringList{u"Opravdu chcete zrušit provedené změny filtru?"_s});
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(std::memcmp(&pred, &zaznam, sizeof pred), 0);

    // A height that would wrap the 16-bit field is refused with the range message.
    prepis(f.zSirkaDo, "400");
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(std::memcmp(&pred, &zaznam, sizeof pred), 0);
    EXPECT_GE(dialogy.zaznamy.size(), 2u);
    f.hide();
}

// The buttons beside OK and Storno, the activity flags, the focus and the wrong number, as the
// user meets them in the open dialog.
TEST(DrevinyFiltrFormTest, RestoreClearFlagsFocusAndWrongNumber) {
    const tLokalizace cestina(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tZaznamDialogu dialogy;
    TDrevinyFiltrForm f;
    auto tlacitko = [&](const char *jmeno) {
        auto *b = f.findChild<QPushButton *>(QString::fromLatin1(jmeno));
        EXPECT_NE(b, nullptr) << jmeno;
        return b;
    };
    const auto prepis = [](QLineEdit *e, const char *text) {
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, QString::fromLatin1(text));
    };
    tDrevinaFiltr zaznam{};
    zaznam.Cha.VyskaOd = 150;
    zaznam.TrvCha.VyskaOd = 30;
    std::memcpy(zaznam.Ces, "\x03lip", 4);
    zaznam.AktivniDr = 1;

    // National names: the national-name edit has the focus with its text selected, so typing
    // replaces it.
    f.Nastav(&zaznam, true, true);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    EXPECT_TRUE(KontrolaOken::NevejdeSe(&f).isEmpty()) << KontrolaOken::NevejdeSe(&f).join(u'|').toStdString();
    EXPECT_TRUE(KontrolaOken::UrizleTexty(&f).isEmpty()) << KontrolaOken::UrizleTexty(&f).join(u'|').toStdString();
    ASSERT_EQ(f.focusWidget(), f.dCes);
    QTest::keyClicks(f.focusWidget(), u"dub"_s);
    EXPECT_EQ(f.dCes->text(), u"dub"_s);

    // Obnovit asks; No keeps the change, Yes returns to the record as it was.
    dialogy.odpovedi = {0, 1};
    QTest::mouseClick(tlacitko("bObnovit"), Qt::LeftButton);
    EXPECT_EQ(f.dCes->text(), u"dub"_s);
    QTest::mouseClick(tlacitko("bObnovit"), Qt::LeftButton);
    EXPECT_EQ(f.dCes->text(), u"lip"_s);
    EXPECT_EQ(dialogy.Texty(), QStringList(2, u"Opravdu chcete vrátit všechny původní hodnoty filtru?"_s));
    EXPECT_EQ(f.focusWidget(), f.dLat);

    // Storno without a change closes at once though the record is active.
    QTest::mouseClick(f.btnStorno, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), ModalniVysledek::mrCancel);
    EXPECT_EQ(dialogy.zaznamy.size(), 2u);

    // OK without a change on an active record writes it back with the flag cleared.
    f.Nastav(&zaznam, false, true);
    f.show();
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(zaznam.AktivniDr, 0);
    EXPECT_EQ(zaznam.Cha.VyskaOd, 150);

    // Vymazat asks nothing and empties the woody conditions; the perennial ones stay.
    f.Nastav(&zaznam, false, true);
    f.show();
    QTest::mouseClick(tlacitko("bVymazat"), Qt::LeftButton);
    EXPECT_EQ(dialogy.zaznamy.size(), 2u);
    EXPECT_EQ(f.dCes->text(), QString());
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(zaznam.Cha.VyskaOd, 0);
    EXPECT_EQ(zaznam.Ces[0], 0);
    EXPECT_EQ(zaznam.TrvCha.VyskaOd, 30);

    // The colour tolerance takes its two ends; a key that would leave them is refused.
    f.Nastav(&zaznam, false, true);
    f.show();
    for (const auto &[text, hodnota] :
         {std::pair{"160", 160}, std::pair{"-40", -40}, std::pair{"170", 17}, std::pair{"-45", -4}}) {
        QTest::keyClick(f.dToleranceBarev, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.dToleranceBarev, QString::fromLatin1(text));
        QTest::keyClick(f.dToleranceBarev, Qt::Key_Tab);
        EXPECT_EQ(f.dToleranceBarev->value(), hodnota) << text;
    }

    // A wrong number on another page: OK shows its message naming the field and its range,
    // the focus goes to it, nothing is written, and the dialog stays open.
    QTabBar *listy = f.Stranky->tabBar();
    QTest::mouseClick(listy, Qt::LeftButton, {}, listy->tabRect(f.Stranky->indexOf(f.pgStanoviste)).center());
    ASSERT_EQ(f.Stranky->currentWidget(), f.pgStanoviste);
    prepis(f.nNadm, "12a");
    const tDrevinaFiltr pred = zaznam;
    dialogy.zaznamy.clear();
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialogy.Texty(), QStringList{u"Nadmořská výška: hodnota „12a“ (celé číslo) je chybně zadána. Zadejte celé "
                                           "číslo od -32\u00A0768 do 32\u00A0767."_s});
    EXPECT_EQ(f.focusWidget(), f.nNadm);
    EXPECT_EQ(std::memcmp(&pred, &zaznam, sizeof pred), 0);
    // A height beyond what the record holds: its range, in metres.
    QTest::mouseClick(listy, Qt::LeftButton, {}, listy->tabRect(f.Stranky->indexOf(f.pgZakladni)).center());
    prepis(f.nNadm, "");
    prepis(f.zVyskaDo, "400");
    dialogy.zaznamy.clear();
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialogy.Texty(), QStringList{u"Výška do: vámi zadaná hodnota (400 m) je mimo povolený rozsah (od -327,68 do "
                                           "327,67 m)."_s});
    EXPECT_EQ(f.focusWidget(), f.zVyskaDo);
    prepis(f.zVyskaDo, "abc");
    // Storno and Escape never check the numbers: a field holding letters is a change the
    // question is about (No keeps the dialog and the text), never a message that keeps the
    // user in the dialog; Yes leaves, writing nothing.
    dialogy.zaznamy.clear();
    dialogy.odpovedi = {0};
    QTest::mouseClick(f.btnStorno, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialogy.Texty(), QStringList{u"Opravdu chcete zrušit provedené změny filtru?"_s});
    EXPECT_EQ(f.zVyskaDo->text(), u"abc"_s);
    dialogy.zaznamy.clear();
    dialogy.odpovedi = {1};
    QTest::keyClick(f.zVyskaDo, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), ModalniVysledek::mrCancel);
    EXPECT_EQ(dialogy.Texty(), QStringList{u"Opravdu chcete zrušit provedené změny filtru?"_s});
    EXPECT_EQ(std::memcmp(&pred, &zaznam, sizeof pred), 0);
    f.show();
    prepis(f.zVyskaDo, "abc");

    // The title bar closes as Storno, without reading the wrong number or asking.
    dialogy.zaznamy.clear();
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), ModalniVysledek::mrCancel);
    EXPECT_TRUE(dialogy.zaznamy.empty());
    EXPECT_EQ(std::memcmp(&pred, &zaznam, sizeof pred), 0);
}

// The woody page's month strips and bark panel: the strips show the conditions' colours in
// twelve cells between white lines, a click opens the month grid on them and the strips show
// what was painted there; the bark panel takes a palette colour.
TEST(DrevinyFiltrFormTest, MonthStripsAndBarkColour) {
    const tLokalizace cestina(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tZaznamDialogu dialogy;
    TDrevinyFiltrForm f;
    tDrevinaFiltr zaznam{};
    zaznam.Cha.kListy[2] = 30;
    zaznam.TrvCha.VyskaOd = 30;
    f.Nastav(&zaznam, false, true);
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
    auto bunka = [](QWidget *pas, int mesic) {
        const auto [od, po] = DrevinyDat::BunkaMesice(mesic, pas->width());
        return QPoint((od + po) / 2, pas->height() / 2);
    };
    const auto barvaPalety = [](int i) {
        const TColor c = Barva::Paleta[size_t(i)];
        return QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c));
    };
    QImage obraz = f.pxList->grab().toImage();
    EXPECT_EQ(obraz.pixelColor(bunka(f.pxList, 3)), barvaPalety(30));
    EXPECT_EQ(obraz.pixelColor(DrevinyDat::BunkaMesice(3, f.pxList->width()).second, f.pxList->height() / 2),
              QColor(Qt::white));
    EXPECT_EQ(obraz.pixelColor(0, f.pxList->height() / 2), QColor(Qt::white));

    // Fruit of June painted in the month grid opened from the fruit strip.
    bool otevren = false;
    NaDialogu<TDrevinyFrm2Form>([&otevren](TDrevinyFrm2Form *g) {
        otevren = true;
        g->VybranaBarva = 99;
        g->Klik(3, 6, Qt::LeftButton);
        QTest::mouseClick(g->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(f.pxPlod, Qt::LeftButton, {}, bunka(f.pxPlod, 6));
    ASSERT_TRUE(otevren);
    obraz = f.pxPlod->grab().toImage();
    EXPECT_EQ(obraz.pixelColor(bunka(f.pxPlod, 6)), barvaPalety(99));

    NaDialogu<TVyberBarvyForm>([](TVyberBarvyForm *d) {
        tDrawGrid *g = nullptr;
        int c = 0, r = 0;
        ASSERT_TRUE(d->BunkaPalety(75, g, c, r));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(c, r).center());
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(f.zKura, Qt::LeftButton);
    // A woody height typed as an expression is evaluated and written back in normal form.
    QTest::keyClick(f.zVyskaDo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.zVyskaDo, u"1+0,5"_s);
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(zaznam.Cha.VyskaDo, 150);
    EXPECT_EQ(f.zVyskaDo->text(), u"1,5"_s);
    EXPECT_EQ(zaznam.Cha.kListy[2], 30);
    EXPECT_EQ(zaznam.Cha.kPlody[5], 99);
    EXPECT_EQ(zaznam.Cha.Kura, 75);
    EXPECT_EQ(zaznam.TrvCha.VyskaOd, 30);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
}

// The perennial page's two colour swatches: a colour picked on the palette becomes the
// leaf or flower condition, "no colour" clears it, and a tolerance hint says what it does.
TEST(DrevinyFiltrFormTest, PerennialLeafAndFlowerColours) {
    tZaznamDialogu dialogy;
    TDrevinyFiltrForm f;
    tDrevinaFiltr zaznam{};
    zaznam.Cha.VyskaOd = 150;
    EXPECT_FALSE(f.dToleranceBarev->toolTip().isEmpty());
    f.Nastav(&zaznam, false, false);
    f.show();
    ASSERT_EQ(f.Stranky->currentWidget(), f.pgTrvZakladni);
    ASSERT_TRUE(f.eTrvBarvaOlisteni->isVisible());
    ASSERT_TRUE(f.eTrvBarvaKvetu->isVisible());
    EXPECT_EQ(KontrolaOken::BezMnemoniky(f.eTrvBarvaOlisteni->text()), u"Barva..."_s);
    EXPECT_EQ(f.eTrvBarvaOlisteni->toolTip(), u"Barva olistění"_s);
    EXPECT_TRUE(f.eTrvBarvaOlisteni->icon().isNull());
    VyberBarvu(f.eTrvBarvaOlisteni, 30);
    VyberBarvu(f.eTrvBarvaKvetu, 75);
    EXPECT_FALSE(f.eTrvBarvaOlisteni->icon().isNull());
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
    EXPECT_EQ(zaznam.TrvCha.BarvaOlisteni, 30);
    EXPECT_EQ(zaznam.TrvCha.BarvaKvetu, 75);
    EXPECT_EQ(zaznam.Cha.VyskaOd, 150);

    // Reopened, the swatches show the conditions; "no colour" clears the leaf one.
    f.Nastav(&zaznam, false, false);
    f.show();
    EXPECT_FALSE(f.eTrvBarvaKvetu->icon().isNull());
    VyberBarvu(f.eTrvBarvaOlisteni, -1);
    EXPECT_TRUE(f.eTrvBarvaOlisteni->icon().isNull());
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(zaznam.TrvCha.BarvaOlisteni, 0);
    EXPECT_EQ(zaznam.TrvCha.BarvaKvetu, 75);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    f.hide();
}

struct Dreviny1FormTest : DatabankaRostlinTest {
    std::unique_ptr<TDreviny1Form> editor;
    tDrevina d{};
    void Edituj(int index) {
        editor = std::make_unique<TDreviny1Form>(nullptr, db.get(), &poznamky);
        db->RStrom(index, d);
        editor->Nastav(&d, index, -1, false);
        editor->show();
    }
};

TEST_F(Dreviny1FormTest, SavingRecordAndNote) {
    Otevri(RostlinyProhlizece());
    const QByteArray puvodni = CtiSoubor(Soubor());

    // OK without a change writes nothing.
    Edituj(2);
    QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    EXPECT_EQ(editor->result(), ModalniVysledek::mrCancel);
    EXPECT_EQ(CtiSoubor(Soubor()), puvodni);

    // A note-only change writes the record (stamped) and the note.
    Edituj(2);
    editor->ePopis->setPlainText(u"u plotu\n\n"_s);
    QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    EXPECT_EQ(editor->result(), ModalniVysledek::mrOk);
    const tVlastniUdajORostline *u = poznamky.GetItem(0, 3, 3);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Popis, u"u plotu"_s);
    EXPECT_EQ(db->RStrom_P(2)->Zmenil, 7);

    // An emptied note is deleted.
    Edituj(2);
    editor->ePopis->setPlainText(u"  "_s);
    QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    EXPECT_EQ(poznamky.GetItem(0, 3, 3), nullptr);
}

// A record whose codes stand for no choice, opened and left alone: OK writes nothing and Esc
// asks nothing, as for any record left as it was.
TEST_F(Dreviny1FormTest, CodesOfNoChoiceLeftAloneWriteNothingAndAskNothing) {
    std::vector<tDrevina> v = RostlinyProhlizece();
    v[2].Cha.Sortiment = 0;
    v[2].Cha.Typ = 5;
    v[2].Cha.Vzrust = 7;
    Otevri(v);
    const QByteArray puvodni = CtiSoubor(Soubor());
    Edituj(2);
    QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    EXPECT_EQ(editor->result(), ModalniVysledek::mrCancel);
    EXPECT_EQ(CtiSoubor(Soubor()), puvodni);
    Edituj(2);
    dialogy.zaznamy.clear();
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(CtiSoubor(Soubor()), puvodni);
}

// "3D model" opens the tree model editor fixed to the record as saved: changes are saved first
// after a question, No opens nothing and writes nothing, and a wrong number opens nothing.
TEST_F(Dreviny1FormTest, ThreeDModelOpensTheEditorOfTheSavedRecord) {
    Otevri(RostlinyProhlizece());
    const QByteArray puvodni = CtiSoubor(Soubor());
    Edituj(2);
    ASSERT_TRUE(editor->b3DModel->isEnabled());
    QString nazev;
    int vyska = -1, otevreno = 0;
    bool pevna = false;
    auto zachyt = [&] {
        NaDialogu<TModelStromuForm>([&](TModelStromuForm *m) {
            ++otevreno;
            nazev = m->eNazev->text();
            vyska = m->Drevinap ? m->Drevinap->Cha.Vyska : -1;
            pevna = !m->aJinaRostlina->isEnabled();
            m->reject();
        });
    };

    // Unchanged: no question, the editor opens at once.
    zachyt();
    QTest::mouseClick(editor->b3DModel, Qt::LeftButton);
    EXPECT_EQ(otevreno, 1);
    EXPECT_TRUE(dialogy.zaznamy.empty());
    EXPECT_EQ(vyska, 2500);

    editor->zVyska->setText(u"7"_s);
    dialogy.odpovedi = {0};
    QTest::mouseClick(editor->b3DModel, Qt::LeftButton);
    EXPECT_EQ(dialogy.Texty(),
              QStringList{u"Než budete pokračovat, musí být uloženy právě provedené změny. Mohu změny uložit?"_s});
    EXPECT_EQ(CtiSoubor(Soubor()), puvodni);
    Cekani::Obehni();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    zachyt();
    dialogy.odpovedi = {1};
    QTest::mouseClick(editor->b3DModel, Qt::LeftButton);
    EXPECT_EQ(otevreno, 2);
    EXPECT_EQ(nazev, DrevinyDat::DejLatinskyNazev(d));
    EXPECT_EQ(vyska, 700);
    EXPECT_TRUE(pevna);
    EXPECT_EQ(db->RStrom_P(2)->Cha.Vyska, 700);
    EXPECT_EQ(d.Cha.Vyska, 700);
    // Saved: OK now closes without writing again, Storno without a question.
    EXPECT_FALSE(editor->Zmeneno());

    dialogy.zaznamy.clear();
    editor->zVyska->setText(u"abc"_s);
    QTest::mouseClick(editor->b3DModel, Qt::LeftButton);
    EXPECT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(otevreno, 2);
    editor->hide();
}

TEST_F(Dreviny1FormTest, WrongValuesAndAReadOnlyFileWriteNothing) {
    Otevri(RostlinyProhlizece());
    const QByteArray puvodni = CtiSoubor(Soubor());
    struct tPripad {
        const char *edit;
        QString text;
    };
    const tPripad pripady[] = {
        {"zVyska", u"400"_s},       // 40,000 cm would wrap the 16-bit height
        {"zSirka", u"-1"_s},
        {"zVek", u"40000"_s},
        {"zVek", u"2,5"_s},         // an age is a whole number
        {"zKveteOd", u"abc"_s},
        {"nMinTepl", u"-400"_s},    // hundredths of a degree in 16 bits
        {"nNadmOd", u"40000"_s},
        {"nPhDo", u"6,5+"_s},      // not an expression
    };
    for (const tPripad &p : pripady) {
        Edituj(2);
        dialogy.zaznamy.clear();
        editor->dLat->setText(u"Tilia changed"_s);
        auto *e = editor->findChild<QLineEdit *>(QString::fromLatin1(p.edit));
        ASSERT_NE(e, nullptr);
        e->setText(p.text);
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        EXPECT_TRUE(editor->isVisible()) << p.edit;
        EXPECT_EQ(dialogy.zaznamy.size(), 1u) << p.edit;
        EXPECT_EQ(DrevinyDat::DejLatinskyNazev(d), u"Tilia cordata"_s) << p.edit;
        EXPECT_EQ(CtiSoubor(Soubor()), puvodni) << p.edit;
        dialogy.odpovedi = {1};
        editor->reject();
    }

    editor->hide();

    // A databank opened for reading only: the message, the form stays, the record is the old one.
    dialogy.odpovedi = {1};
    Otevri(MnohoDrevin(kMaxDrevin + 1));
    ASSERT_TRUE(db->JenProCteni());
    const QByteArray jenCteni = CtiSoubor(Soubor());
    Edituj(2);
    dialogy.zaznamy.clear();
    editor->zVyska->setText(u"12,5"_s);
    QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    EXPECT_TRUE(editor->isVisible());
    ASSERT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_TRUE(dialogy.zaznamy[0].text.contains(u"jen pro čtení"_s));
    // The message says why and what to do about it.
    EXPECT_TRUE(dialogy.zaznamy[0].text.contains(
        u"obsahuje %1 rostlin, databanka jich může mít nejvýše %2. Aby ji bylo možné upravovat"_s.arg(kMaxDrevin + 1)
            .arg(kMaxDrevin)))
        << dialogy.zaznamy[0].text.toStdString();
    EXPECT_EQ(d.Cha.Vyska, 0);
    EXPECT_EQ(db->RStrom_P(2)->Cha.Vyska, 0);
    EXPECT_EQ(CtiSoubor(Soubor()), jenCteni);
    editor->hide();
}

TEST_F(DatabankaRostlinTest, NextPlantWalksDownAndStopsAtTheLastRow) {
    Otevri(RostlinyProhlizece());
    QStringList upraveno;
    int otevreni = 0;
    std::function<void()> dalsi;
    dalsi = [&] {
        auto *e = qobject_cast<TDreviny1Form *>(QApplication::activeModalWidget());
        if (!e) return;
        ++otevreni;
        upraveno << e->dLat->text();
        if (otevreni > 10) {
            e->reject();
            return;
        }
        QTimer::singleShot(0, ZaPripadu::Kontext(), dalsi);
        QTest::mouseClick(e->bNasledujici, Qt::LeftButton);
    };
    VOkne([&] {
        QTest::keyClicks(okno->eHledat, u"hos"_s);
        okno->NastavAktRadek(okno->Model->rowCount() - 2);
        QTimer::singleShot(0, ZaPripadu::Kontext(), dalsi);
        QTest::mouseClick(okno->aUpravit, Qt::LeftButton);
        EXPECT_EQ(okno->AktRadek(), okno->Model->rowCount());
        // Back in the browser the search text is selected and focused, to type a new one.
        // (The window's own focus: without a window manager nothing makes it active again.)
        EXPECT_EQ(okno->focusWidget(), okno->eHledat);
        EXPECT_EQ(okno->eHledat->selectedText(), u"hos"_s);
    });
    EXPECT_EQ(otevreni, 3);
    ASSERT_EQ(upraveno.size(), 3);
    EXPECT_EQ(upraveno.back(), DrevinyDat::DejLatinskyNazev(*db->RStrom_P(db->Polozka(db->PocetPolozekAkt() - 1))));
}

// Page Down in a field steps to the next plant, the memo keeps the key for itself, and the
// form's context menu holds both steps.
TEST_F(DatabankaRostlinTest, PageKeysAndContextMenuStepBetweenPlants) {
    Otevri(RostlinyProhlizece());
    QStringList videno, nabidka;
    bool memoNechal = false;
    int otevreni = 0;
    std::function<void()> dalsi;
    int cekani = 0;
    dalsi = [&] {
        // The next editor opens once the menu that stepped has closed: wait for it.
        auto *e = qobject_cast<TDreviny1Form *>(QApplication::activeModalWidget());
        if (!e || !e->isVisible() || (otevreni == 2 && e->dLat->text() == videno.back())) {
            if (++cekani < Cekani::kMez / 10) QTimer::singleShot(10, ZaPripadu::Kontext(), dalsi);
            return;
        }
        ++otevreni;
        videno << e->dLat->text();
        e->activateWindow();
        EXPECT_TRUE(Cekani::Aktivni(e));  // keys reach the window's shortcuts
        if (otevreni == 1) {
            QTimer::singleShot(0, ZaPripadu::Kontext(), dalsi);
            e->zVyska->setFocus();
            QTest::keyClick(e->zVyska, Qt::Key_PageDown);
        } else if (otevreni == 2) {
            e->Stranky->setCurrentWidget(e->pgPoznamky);
            e->ePopis->setFocus();
            QTest::keyClick(e->ePopis, Qt::Key_PageDown);
            memoNechal = e->isVisible() && e->dLat->text() == videno.back();
            // A right click on a blank spot of the page opens the form's menu.
            e->Stranky->setCurrentWidget(e->pgZakladni);
            QWidget *stranka = e->pgZakladni;
            QPoint bod(-1, -1);
            for (int y = stranka->height() - 4; y > 0 && bod.x() < 0; y -= 7)
                for (int x = stranka->width() - 4; x > 0; x -= 7)
                    if (!stranka->childAt(x, y)) {
                        bod = QPoint(x, y);
                        break;
                    }
            ASSERT_GE(bod.x(), 0);
            QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
                auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!m) {
                    ADD_FAILURE() << "no context menu";
                    if (auto *e = qobject_cast<TDreviny1Form *>(QApplication::activeModalWidget())) e->reject();
                    return;
                }
                for (QAction *a : m->actions()) {
                    nabidka << a->text();
                    if (!a->isEnabled()) nabidka << u"(off)"_s;
                }
                m->close();
            });
            // What a right click there makes: the page passes it on to the form.
            QContextMenuEvent udalost(QContextMenuEvent::Mouse, bod, stranka->mapToGlobal(bod));
            QApplication::sendEvent(stranka, &udalost);
            e->reject();
        } else {
            e->reject();
        }
    };
    VOkne([&] {
        okno->NastavAktRadek(1);
        QTimer::singleShot(0, ZaPripadu::Kontext(), dalsi);
        QTest::mouseClick(okno->aUpravit, Qt::LeftButton);
    });
    EXPECT_TRUE(memoNechal);
    EXPECT_EQ(nabidka, (QStringList{u"&Předchozí rostlina"_s, u"&Následující rostlina"_s}));
    ASSERT_EQ(otevreni, 2) << videno.join(u'|').toStdString();
    EXPECT_NE(videno[0], videno[1]);
}

namespace {
// A point of the page where nothing but the page itself lies, in the coordinates of its window.
QPoint PrazdneMisto(QWidget *stranka) {
    for (int y = stranka->height() - 4; y > 0; y -= 7)
        for (int x = stranka->width() - 4; x > 0; x -= 7)
            if (!stranka->childAt(x, y)) return stranka->mapTo(stranka->window(), QPoint(x, y));
    return {-1, -1};
}

// A right click as the window system delivers it: the press goes through the window, which
// raises the context menu of the widget under the pointer. `vMenu` runs on the opened menu.
void KlikniPravym(QWidget *okno, QPoint bod, std::function<void(QMenu *)> vMenu) {
    QTimer::singleShot(0, ZaPripadu::Kontext(), [vMenu] {
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!m) {
            ADD_FAILURE() << "no context menu";
            return;
        }
        vMenu(m);
    });
    QTest::mouseClick(okno->windowHandle(), Qt::RightButton, Qt::NoModifier, bod);
}

// Clicks the menu's command of that text with the mouse.
bool KlikniVMenu(QMenu *m, const QString &text) {
    for (QAction *a : m->actions())
        if (a->text() == text && a->isEnabled()) {
            QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
            return true;
        }
    ADD_FAILURE() << "no enabled command " << text.toStdString();
    m->close();
    return false;
}

// Drives the record editors the browser opens one after another: each time a new one waits
// for the user (a new plant shows), `krok` gets it with its number from 0, `pocet` times. A
// run that sees no new editor for far longer than any loaded machine takes fails and closes
// the open editor, so that the test never hangs.
class tRidicEditoru {
public:
    tRidicEditoru(int pocet, std::function<void(TDreviny1Form *, int)> krok) : fPocet(pocet), fKrok(std::move(krok)) {}
    void Spust() { QTimer::singleShot(0, ZaPripadu::Kontext(), [this] { Dalsi(); }); }
    int kroku = 0;

private:
    void Dalsi() {
        auto *e = qobject_cast<TDreviny1Form *>(QApplication::activeModalWidget());
        const bool novy = e && e->isVisible() && !QApplication::activePopupWidget() && e->dLat->text() != fPosledni;
        if (!novy) {
            if (fCekani.isValid() && fCekani.elapsed() > Cekani::kMez) {
                ADD_FAILURE() << "no new record editor after step " << kroku;
                if (e) e->done(QDialog::Rejected);
                return;
            }
            if (!fCekani.isValid()) fCekani.start();
            QTimer::singleShot(10, ZaPripadu::Kontext(), [this] { Dalsi(); });
            return;
        }
        fCekani.invalidate();
        fPosledni = e->dLat->text();
        e->activateWindow();
        EXPECT_TRUE(Cekani::Aktivni(e));  // keys reach the window's shortcuts
        const int n = kroku++;
        // Whatever the step does, the next editor is looked for afterwards.
        if (kroku < fPocet) QTimer::singleShot(0, ZaPripadu::Kontext(), [this] { Dalsi(); });
        fKrok(e, n);
    }
    int fPocet;
    std::function<void(TDreviny1Form *, int)> fKrok;
    QString fPosledni;
    QElapsedTimer fCekani;
};
} // namespace

// Page Up steps back a plant, and the form's context menu, opened by a right click on the
// page, steps back and forward with its two commands: each time the editor shows the plant of
// the browser's row it moved to.
TEST_F(DatabankaRostlinTest, PageUpAndTheMenuCommandsStepToTheNeighbouringPlants) {
    Otevri(RostlinyProhlizece());
    QStringList videno, ocekavano;
    std::vector<int> radky;
    tRidicEditoru ridic(4, [&](TDreviny1Form *e, int krok) {
        videno << e->dLat->text();
        ocekavano << AktNazev();
        radky.push_back(okno->AktRadek());
        e->Stranky->setCurrentWidget(e->pgZakladni);
        switch (krok) {
        case 0:
            QTest::mouseClick(e->zVyska, Qt::LeftButton);
            QTest::keyClick(e->zVyska, Qt::Key_PageUp);
            break;
        case 1:
            KlikniPravym(e, PrazdneMisto(e->pgZakladni),
                         [](QMenu *m) { KlikniVMenu(m, u"&Předchozí rostlina"_s); });
            break;
        case 2:
            KlikniPravym(e, PrazdneMisto(e->pgZakladni),
                         [](QMenu *m) { KlikniVMenu(m, u"&Následující rostlina"_s); });
            break;
        default:
            QTest::mouseClick(e->btnStorno, Qt::LeftButton);
        }
    });
    VOkne([&] {
        okno->NastavAktRadek(4);
        ridic.Spust();
        QTest::mouseClick(okno->aUpravit, Qt::LeftButton);
    });
    ASSERT_EQ(ridic.kroku, 4) << videno.join(u'|').toStdString();
    EXPECT_EQ(radky, (std::vector<int>{4, 3, 2, 3}));
    EXPECT_EQ(videno, ocekavano);
    EXPECT_EQ(videno[1], videno[3]);
    EXPECT_NE(videno[0], videno[1]);
    EXPECT_NE(videno[1], videno[2]);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();

    // Page Up on the first plant closes the editor and opens no other.
    bool znovu = false;
    QPointer<TDreviny1Form> prvniEditor;
    bool stisknuto = false;
    tRidicEditoru prvni(1, [&](TDreviny1Form *e, int) {
        prvniEditor = e;
        QTest::mouseClick(e->zVyska, Qt::LeftButton);
        QTest::keyClick(e->zVyska, Qt::Key_PageUp);
        stisknuto = true;
    });
    // An editor shown once Page Up was pressed (another one, or the first left open) would wait
    // for the user: this closes it and says so. It looks at every turn of the event loop, the
    // first editor's, however long that editor took to open.
    QTimer hlidka;
    QObject::connect(&hlidka, &QTimer::timeout, [&] {
        auto *e = qobject_cast<TDreviny1Form *>(QApplication::activeModalWidget());
        if (!e || !e->isVisible() || !prvniEditor || (e == prvniEditor && !stisknuto)) return;
        znovu = true;
        e->done(QDialog::Rejected);
    });
    hlidka.start(10);
    VOkne([&] {
        okno->NastavAktRadek(1);
        prvni.Spust();
        QTest::mouseClick(okno->aUpravit, Qt::LeftButton);
        EXPECT_EQ(okno->AktRadek(), 1);
    });
    hlidka.stop();
    EXPECT_EQ(prvni.kroku, 1);
    EXPECT_FALSE(znovu);
}

// A wrong number typed on one page of the record editor and OK pressed from another page: the
// message is shown once, the wrong field's page comes forward with the field focused, nothing
// is written, and Storno then asks before the typed change is dropped.
TEST_F(DatabankaRostlinTest, WrongNumberOnAnotherPageBringsItsPageForward) {
    Otevri(RostlinyProhlizece());
    const QByteArray predtim = CtiSoubor(Soubor());
    int strankaPole = -1, jina = -1, stranka = -1;
    bool fokus = false, otevrenoPoOk = false, otevrenoPoStornu = true;
    QStringList zpravyPoOk;
    tRidicEditoru ridic(1, [&](TDreviny1Form *e, int) {
        for (int i = 0; i < e->Stranky->count(); ++i)
            if (e->Stranky->widget(i)->isAncestorOf(e->zVyska)) strankaPole = i;
        if (strankaPole < 0) {
            e->done(QDialog::Rejected);
            return;
        }
        QTabBar *karty = e->Stranky->tabBar();
        QTest::mouseClick(karty, Qt::LeftButton, {}, karty->tabRect(strankaPole).center());
        QTest::mouseClick(e->zVyska, Qt::LeftButton);
        QTest::keyClick(e->zVyska, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e->zVyska, u"abc"_s);
        // Another page chosen with the mouse on its tab.
        jina = strankaPole == 0 ? 1 : 0;
        QTest::mouseClick(karty, Qt::LeftButton, {}, karty->tabRect(jina).center());
        EXPECT_EQ(e->Stranky->currentIndex(), jina);
        dialogy.zaznamy.clear();
        QTest::mouseClick(e->btnOk, Qt::LeftButton);
        zpravyPoOk = dialogy.Texty();
        stranka = e->Stranky->currentIndex();
        fokus = e->focusWidget() == e->zVyska;
        otevrenoPoOk = e->isVisible();
        // Storno asks whether the typed change may go: yes.
        dialogy.odpovedi.push_back(1);
        QTest::mouseClick(e->btnStorno, Qt::LeftButton);
        otevrenoPoStornu = e->isVisible();
        if (otevrenoPoStornu) e->done(QDialog::Rejected);
    });
    VOkne([&] {
        okno->NastavAktRadek(2);
        ridic.Spust();
        QTest::mouseClick(okno->aUpravit, Qt::LeftButton);
    });
    ASSERT_EQ(ridic.kroku, 1);
    ASSERT_GE(strankaPole, 0);
    EXPECT_NE(jina, strankaPole);
    EXPECT_TRUE(otevrenoPoOk);
    ASSERT_EQ(zpravyPoOk.size(), 1) << zpravyPoOk.join(u'|').toStdString();
    EXPECT_EQ(stranka, strankaPole);
    EXPECT_TRUE(fokus);
    EXPECT_FALSE(otevrenoPoStornu);
    ASSERT_EQ(dialogy.zaznamy.size(), 2u) << dialogy.Texty().join(u'|').toStdString();
    EXPECT_EQ(dialogy.zaznamy[1].druh, u"AnoNeStorno"_s);
    EXPECT_EQ(CtiSoubor(Soubor()), predtim);
}

// The type dialog: its texts, the copy button naming only the current source on its second
// line, and what each button makes at one click.
TEST_F(DatabankaRostlinTest, NewRecordTypeDialogTextsAndWhatEachButtonMakes) {
    struct tPripad {
        int zdroj;            // databank index selected in the browser
        const char *tlacitko; // the button clicked; nullptr: Storno
        int typPolozky;       // of the record made; -1: none made
    };
    const tPripad pripady[] = {
        {2, "aKopie", 0},          // a copy of Tilia cordata
        {5, "aKopie", 10},         // a copy of the perennial stays a perennial
        {5, "aNovaDrevina", 0},
        {2, "aNovaTrvalka", 10},
        {2, nullptr, -1},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.tlacitko ? c.tlacitko : "Storno");
        Otevri(RostlinyProhlizece());
        const QString zdroj = DrevinyDat::DejLatinskyNazev(*db->RStrom_P(c.zdroj));
        QString titulek, text, kopie, dalsi[2];
        bool kopiePovolena = false, aktivniKopie = false;
        int otevrenEditor = 0;
        VOkne([&] {
            okno->NajdiTaxon(c.zdroj, false);
            NaDialogu<TDrevinyVyberTypuPolozkyForm>([&](TDrevinyVyberTypuPolozkyForm *typ) {
                titulek = typ->windowTitle();
                text = typ->lText->text();
                kopie = KontrolaOken::BezMnemoniky(typ->aKopie->text());
                dalsi[0] = typ->aNovaDrevina->text();
                dalsi[1] = typ->aNovaTrvalka->text();
                kopiePovolena = typ->aKopie->isEnabled();
                aktivniKopie = typ->focusWidget() == typ->aKopie;
                if (!c.tlacitko) {
                    QTest::mouseClick(typ->btnStorno, Qt::LeftButton);
                    return;
                }
                NaDialogu<TDreviny1Form>([&](TDreviny1Form *e) {
                    ++otevrenEditor;
                    e->dLat->setText(u"Nová položka"_s);
                    QTest::mouseClick(e->btnOk, Qt::LeftButton);
                });
                QTest::mouseClick(typ->findChild<QPushButton *>(QString::fromLatin1(c.tlacitko)), Qt::LeftButton);
            });
            QTest::mouseClick(okno->aPridat, Qt::LeftButton);
        });
        EXPECT_EQ(titulek, u"Přidání položky do databanky rostlin"_s);
        EXPECT_TRUE(text.startsWith(u"Prosím zvolte, jakou položku chcete do databanky přidat."_s)) << text.toStdString();
        EXPECT_EQ(kopie, u"Kopii označené položky \n("_s + zdroj + u')');
        EXPECT_EQ(dalsi[0], u"Novou &dřevinu - vše zadat ručně"_s);
        EXPECT_EQ(dalsi[1], u"Novou &trvalku - vše zadat ručně"_s);
        EXPECT_TRUE(kopiePovolena);
        EXPECT_TRUE(aktivniKopie);
        if (c.typPolozky < 0) {
            EXPECT_EQ(otevrenEditor, 0);
            EXPECT_EQ(db->PocetPolozekCelkem(), 7);
            continue;
        }
        EXPECT_EQ(otevrenEditor, 1);
        ASSERT_EQ(db->PocetPolozekCelkem(), 8);
        const tDrevina &novy = *db->RStrom_P(7);
        EXPECT_EQ(DrevinyDat::DejLatinskyNazev(novy), u"Nová položka"_s);
        EXPECT_EQ(novy.TypPolozky, c.typPolozky);
        if (std::string(c.tlacitko) == "aKopie")
            EXPECT_EQ(DrevinyDat::DejNarodniNazev(novy), DrevinyDat::DejNarodniNazev(*db->RStrom_P(c.zdroj)));
        else
            EXPECT_TRUE(DrevinyDat::DejNarodniNazev(novy).isEmpty());
    }
}

TEST(DrevinyVyberTypuPolozkyForm, CopyNeedsASourceAndNamesOnlyTheCurrentOne) {
    TDrevinyVyberTypuPolozkyForm f;
    const struct {
        QString zdroj;
        QString text;
        bool povolena;
    } pripady[] = {
        {u"Acer campestre"_s, u"Kopii označené položky \n(Acer campestre)"_s, true},
        {u"Tilia cordata"_s, u"Kopii označené položky \n(Tilia cordata)"_s, true},
        {QString(), u"Kopii označené položky"_s, false},
        // A "&" of the name is shown as itself and does not take the button's letter.
        {u"Acer 'Black & White'"_s, u"Kopii označené položky \n(Acer 'Black & White')"_s, true},
    };
    for (const auto &c : pripady) {
        f.Nastav(c.zdroj);
        f.show();
        EXPECT_EQ(KontrolaOken::BezMnemoniky(f.aKopie->text()), c.text);
        EXPECT_EQ(KontrolaOken::PismenoMnemoniky(f.aKopie->text()), u'k') << f.aKopie->text().toStdString();
        EXPECT_EQ(f.aKopie->isEnabled(), c.povolena);
        EXPECT_EQ(f.Vysledek, -1);
        f.hide();
    }
}

// The editor opens on the page last used for the kind of plant, woody and perennial apart.
TEST_F(DatabankaRostlinTest, RecordEditorReopensOnTheLastPageOfTheKind) {
    Otevri(RostlinyProhlizece());
    TDreviny1Form e(nullptr, db.get(), &poznamky);
    tDrevina d{};
    const auto otevri = [&](int index) {
        db->RStrom(index, d);
        e.Nastav(&d, index, -1, false);
        e.show();
        return e.Stranky->currentWidget();
    };
    EXPECT_EQ(otevri(0), e.pgZakladni);
    e.Stranky->setCurrentWidget(e.pgPouziti);
    e.reject();
    EXPECT_EQ(otevri(5), e.pgTrvZakladni);  // a perennial keeps its own page
    e.Stranky->setCurrentWidget(e.pgTrvStanoviste);
    e.reject();
    EXPECT_EQ(otevri(2), e.pgPouziti);
    e.Stranky->setCurrentWidget(e.pgPoznamky);  // a page both kinds have
    e.reject();
    EXPECT_EQ(otevri(5), e.pgTrvStanoviste);
    e.reject();
    EXPECT_EQ(otevri(1), e.pgPoznamky);
    e.reject();
}

TEST_F(DatabankaRostlinTest, AddingCopiesAndTheRecordLimit) {
    Otevri(RostlinyProhlizece());
    VOkne([&] {
        // A copy of the perennial without a drawing of its own shows the source's drawing.
        okno->NajdiTaxon(5, false);
        NaDialogu<TDrevinyVyberTypuPolozkyForm>([this](TDrevinyVyberTypuPolozkyForm *typ) {
            NaDialogu<TDreviny1Form>([](TDreviny1Form *e) {
                e->dLat->setText(u"Hosta kopie"_s);
                QTest::mouseClick(e->btnOk, Qt::LeftButton);
            });
            QTest::mouseClick(typ->aKopie, Qt::LeftButton);
        });
        QTest::mouseClick(okno->aPridat, Qt::LeftButton);
    });
    ASSERT_EQ(db->PocetPolozekCelkem(), 8);
    const tDrevina &kopie = *db->RStrom_P(7);
    EXPECT_EQ(DrevinyDat::DejLatinskyNazev(kopie), u"Hosta kopie"_s);
    EXPECT_EQ(kopie.TypPolozky, 10);
    EXPECT_EQ(kopie.TrvKresba.IdKresby, (3u << 16) | 6u);
    EXPECT_EQ(kopie.Zadal, 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(db->RStrom_P(i)->Zadal == kopie.Zadal && db->RStrom_P(i)->Cislo == kopie.Cislo);

    Otevri(MnohoDrevin(kMaxDrevin));
    dialogy.zaznamy.clear();
    VOkne([&] {
        QTest::mouseClick(okno->aPridat, Qt::LeftButton);
        // No type dialog and no editor: the browser is still the window that waits.
        EXPECT_EQ(QApplication::activeModalWidget(), okno.get());
    });
    ASSERT_EQ(dialogy.zaznamy.size(), 1u) << dialogy.Texty().join(u'|').toStdString();
    EXPECT_EQ(dialogy.Texty().value(0),
              u"Databanka rostlin již obsahuje 2000 položek a v této verzi programu není možné žádné další položky přidat."_s);
    EXPECT_EQ(db->PocetPolozekCelkem(), kMaxDrevin);
}

// --- the photo strip ---------------------------------------------------------------------------

namespace {

uint32_t Crc32Png(const QByteArray &b) {
    uint32_t c = 0xFFFFFFFFu;
    for (char ch : b) {
        c ^= uint8_t(ch);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

QByteArray PngObrazek(int w, int h) {
    QImage o(w, h, QImage::Format_RGB32);
    o.fill(QColor(30, 140, 60));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    o.save(&buf, "PNG");
    return b;
}

// A small PNG whose header claims a picture of w x h pixels (with a valid checksum).
QByteArray PngSHlavickou(uint32_t w, uint32_t h) {
    QByteArray b = PngObrazek(2, 2);
    auto be = [](uint32_t v) {
        QByteArray x(4, '\0');
        for (int i = 0; i < 4; ++i) x[i] = char(v >> (24 - 8 * i));
        return x;
    };
    b.replace(16, 4, be(w));
    b.replace(20, 4, be(h));
    b.replace(29, 4, be(Crc32Png(b.mid(12, 17))));
    return b;
}

struct tAlbumTestu {
    tFotkyVlastni album{u"Vlastní fotografie"_s, QString(), u"FotkyTest"_s};
    tFotkyVlastni *predchozi = PripojeneFotky::FotkyVlastni;
    tAlbumTestu() { PripojeneFotky::FotkyVlastni = &album; }
    ~tAlbumTestu() { PripojeneFotky::FotkyVlastni = predchozi; }
    tFotka *Pridej(const QString &soubor, uint16_t cislo, uint16_t zadal, uint8_t typ = 1) {
        auto f = std::make_unique<tFotkaVlastni>(&album);
        f->NastavVlastnosti(soubor, QString(), typ);
        f->fRostlinaCislo = cislo;
        f->fRostlinaZadal = int16_t(zadal);
        tFotka *p = f.get();
        album.AddItem(std::move(f));
        return p;
    }
};

bool Cekej(const std::function<bool()> &podminka) { return Cekani::Dockej(podminka); }

} // namespace

TEST(FotoReaderTest, OneResultPerPhotoInQueueOrder) {
    tSlozka slozka;
    ZapisSoubor(slozka.Soubor(u"a.png"_s), PngObrazek(400, 200));
    ZapisSoubor(slozka.Soubor(u"c.png"_s), PngObrazek(30, 20));
    tFotoReader r(3);
    r.PozadovaneRozmery(100, 50, true);
    for (const char *n : {"a.png", "b.png", "c.png"}) r.PridejKNacteni(slozka.Soubor(QString::fromLatin1(n)), nullptr);
    std::vector<int> prubeh;
    int konec = -1;
    QObject kontext;
    QObject::connect(&r, &tFotoReader::Nacteno, &kontext, [&](int i, int id) {
        EXPECT_EQ(id, 3);
        prubeh.push_back(i);
    });
    QObject::connect(&r, &tFotoReader::Dokonceno, &kontext, [&](int id) { konec = id; });
    r.start();
    ASSERT_TRUE(Cekej([&] { return konec == 3; }));
    EXPECT_EQ(prubeh, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(r.PraveNacteneFoto(), 2);
    EXPECT_EQ(r.DejNactenouFotku(0).size(), QSize(100, 50));  // shrunk into the box
    EXPECT_TRUE(r.DejNactenouFotku(1).isNull());
    EXPECT_EQ(r.DejNactenouFotku(2).size(), QSize(30, 20));   // small photos stay as they are
}

TEST(FotoReaderTest, BadPhotosGiveNoPicture) {
    tSlozka slozka;
    const QByteArray png = PngObrazek(40, 40);
    struct tPripad {
        const char *nazev;
        QByteArray obsah;
    };
    const tPripad pripady[] = {
        {"prazdny.png", QByteArray()},
        {"useknuty.png", png.left(40)},
        {"obrovsky.png", PngSHlavickou(60000, 60000)},
        {"nesmysl.jpg", QByteArray("\xFF\xD8\xFF\xE0 nothing of a JPEG follows", 33)},
        {"text.bmp", QByteArray("BM this is no bitmap")},
    };
    for (const tPripad &p : pripady) {
        const QString s = slozka.Soubor(QString::fromLatin1(p.nazev));
        ZapisSoubor(s, p.obsah);
        EXPECT_TRUE(tFotoReader::NactiFotku(s, 100, 50, true).isNull()) << p.nazev;
    }
    EXPECT_TRUE(tFotoReader::NactiFotku(slozka.Soubor(u"neni.png"_s), 100, 50, true).isNull());
}

// Dragging the splitter above the strip (as in the legend window) makes the strip taller:
// the thumbnails are gathered again at the new height.
TEST_F(DatabankaRostlinTest, PhotoStripFollowsItsHeightWhenTheSplitterMoves) {
    Otevri(RostlinyProhlizece());
    tAlbumTestu alba;
    ZapisSoubor(slozka.Soubor(u"a.png"_s), PngObrazek(300, 300));
    alba.Pridej(slozka.Soubor(u"a.png"_s), 3, 3);
    QSplitter okno(Qt::Vertical);
    okno.addWidget(new QWidget);
    auto *fr = new TfrFotografieRostlinyFrame;
    okno.addWidget(fr);
    okno.resize(500, 400);
    okno.setSizes({340, 60});
    okno.show();
    ASSERT_TRUE(Cekani::Ukazano(&okno));
    fr->Nastav([](tFotka *) {});
    fr->NechNacistFotky(2, db.get(), nullptr, false, true, true, true);
    ASSERT_TRUE(Cekej([&] { return fr->FotkyNactenyPro() == 2 && fr->PocetNahledu() == 1; }));
    const int predtim = fr->Nahled(0)->height();
    const int vyskaPredtim = fr->height();

    QSplitterHandle *uchop = okno.handle(1);
    const QPoint stred = uchop->rect().center();
    QTest::mousePress(uchop, Qt::LeftButton, {}, stred);
    QTest::mouseMove(uchop, stred - QPoint(0, 100));
    QTest::mouseRelease(uchop, Qt::LeftButton, {}, stred - QPoint(0, 100));
    ASSERT_GT(fr->height(), vyskaPredtim + 50);
    EXPECT_TRUE(Cekej([&] { return fr->PocetNahledu() == 1 && fr->Nahled(0)->height() > predtim + 50; }))
        << predtim << " -> " << (fr->Nahled(0) ? fr->Nahled(0)->height() : -1);
}

// The browser's own border above the photo strip: the strip opens with room for its photos,
// a drag with the pointer gives it the height the user chose (never less than its photos
// need, however far the border goes), and the next showing and the next browser of a new run
// open with that height.
TEST_F(DatabankaRostlinTest, PhotoStripBorderIsDraggedAndItsHeightKept) {
    QTemporaryDir nastaveni;
    for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
    QSettings().clear();
    Otevri(RostlinyProhlizece());
    QSplitter *spl = okno->splSeznam;
    ASSERT_EQ(spl->indexOf(okno->pFoto), 2);
    int tazeno = 0;
    VOkne([&] {
        // Switched off, the strip takes its border with it; switched on, both come back.
        const QPoint box(6, okno->eFoto->height() / 2);
        if (okno->eFoto->isChecked()) QTest::mouseClick(okno->eFoto, Qt::LeftButton, {}, box);
        ASSERT_FALSE(okno->pFoto->isVisible());
        EXPECT_FALSE(spl->handle(2)->isVisible());
        QTest::mouseClick(okno->eFoto, Qt::LeftButton, {}, box);
        ASSERT_TRUE(okno->eFoto->isChecked());
        ASSERT_TRUE(Cekej([&] { return okno->pFoto->isVisible() && okno->pFoto->height() >= okno->pFoto->minimumHeight(); }))
            << okno->pFoto->height();
        EXPECT_GE(okno->pFoto->minimumHeight(), 90);
        // The border dragged up with the pointer: the strip grows by as much, the list gives it.
        QSplitterHandle *uchop = spl->handle(2);
        ASSERT_TRUE(Cekej([&] { return uchop->isVisible(); }));
        const int foto = okno->pFoto->height(), seznam = okno->DrGrid->height();
        const QPoint stred = uchop->rect().center();
        QTest::mousePress(uchop, Qt::LeftButton, {}, stred);
        QTest::mouseMove(uchop, stred - QPoint(0, 60));
        QTest::mouseRelease(uchop, Qt::LeftButton, {}, stred - QPoint(0, 60));
        EXPECT_NEAR(okno->pFoto->height(), foto + 60, 2);
        EXPECT_NEAR(okno->DrGrid->height(), seznam - 60, 2);
        tazeno = okno->pFoto->height();
        // Dragged down past the window's edge the strip keeps the height its photos need.
        const QPoint dole = uchop->rect().center();
        QTest::mousePress(uchop, Qt::LeftButton, {}, dole);
        QTest::mouseMove(uchop, dole + QPoint(0, 400));
        QTest::mouseRelease(uchop, Qt::LeftButton, {}, dole + QPoint(0, 400));
        EXPECT_EQ(okno->pFoto->height(), okno->pFoto->minimumHeight());
        // And back to where the user wanted it.
        const QPoint zpet = uchop->rect().center();
        QTest::mousePress(uchop, Qt::LeftButton, {}, zpet);
        QTest::mouseMove(uchop, zpet - QPoint(0, tazeno - okno->pFoto->height()));
        QTest::mouseRelease(uchop, Qt::LeftButton, {}, zpet - QPoint(0, tazeno - okno->pFoto->height()));
        EXPECT_NEAR(okno->pFoto->height(), tazeno, 2);
        tazeno = okno->pFoto->height();
    });
    ASSERT_GT(tazeno, 0);
    for (int beh = 0; beh < 2; ++beh) {
        // The next showing, then a browser made anew as in the next run of the program.
        if (beh == 1) {
            okno.reset();
            okno = std::make_unique<TDbfDrevinyForm>(nullptr, db.get(), &poznamky);
            okno->eFoto->setChecked(true);
        }
        VOkne([&] {
            EXPECT_TRUE(Cekej([&] { return okno->pFoto->isVisible() && std::abs(okno->pFoto->height() - tazeno) <= 2; }))
                << "showing " << beh << ": " << okno->pFoto->height() << " instead of " << tazeno;
        });
    }
    QSettings().clear();
}

// A photo the user adds in the record editor shows in the browser's strip as soon as the editor
// closes, although the current row stays the same.
TEST_F(DatabankaRostlinTest, PhotoAddedInTheEditorShowsWithoutReselectingTheRow) {
    const bool fotky = ConfigDat::Config().DatabankaStdSFotkami;
    ConfigDat::Config().DatabankaStdSFotkami = true;
    Otevri(RostlinyProhlizece());
    tAlbumTestu alba;
    const tDrevina rostlina = *db->RStrom_P(2, nullptr);
    const uint16_t cislo = rostlina.Cislo & 0x7FFF, zadal = rostlina.Zadal & 0x7FFF;
    ZapisSoubor(slozka.Soubor(u"a.png"_s), PngObrazek(120, 60));
    ZapisSoubor(slozka.Soubor(u"b.png"_s), PngObrazek(60, 60));
    alba.Pridej(slozka.Soubor(u"a.png"_s), cislo, zadal);
    int predEditorem = -1, poEditoru = -1;
    VOkne([&] {
        QTest::keyClicks(okno->eHledat, DrevinyDat::DejLatinskyNazev(rostlina));
        ASSERT_EQ(okno->AktTaxon(), 2);
        ASSERT_TRUE(Cekej([&] { return okno->frFotky->FotkyNactenyPro() == 2; }));
        predEditorem = okno->frFotky->PocetNahledu();
        // The editor's own-photo page adds the photo to the own album; the editor is left with
        // Storno, as the page stores its photos at once.
        NaDialogu<TDreviny1Form>([&](TDreviny1Form *e) {
            alba.Pridej(slozka.Soubor(u"b.png"_s), cislo, zadal);
            QTest::mouseClick(e->btnStorno, Qt::LeftButton);
        });
        QTest::mouseClick(okno->aUpravit, Qt::LeftButton);
        EXPECT_EQ(okno->AktTaxon(), 2);
        Cekej([&] { return okno->frFotky->FotkyNactenyPro() == 2 && okno->frFotky->PocetNahledu() == 2; });
        poEditoru = okno->frFotky->PocetNahledu();
    });
    ConfigDat::Config().DatabankaStdSFotkami = fotky;
    EXPECT_EQ(predEditorem, 1);
    EXPECT_EQ(poEditoru, 2);
}

TEST_F(DatabankaRostlinTest, PhotoStripShowsTheReadablePhotosOfThePlant) {
    Otevri(RostlinyProhlizece());
    tAlbumTestu alba;
    ZapisSoubor(slozka.Soubor(u"a.png"_s), PngObrazek(120, 60));
    ZapisSoubor(slozka.Soubor(u"c.png"_s), PngObrazek(60, 60));
    tFotka *a = alba.Pridej(slozka.Soubor(u"a.png"_s), 3, 3);
    alba.Pridej(slozka.Soubor(u"b.png"_s), 3, 3);
    tFotka *c = alba.Pridej(slozka.Soubor(u"c.png"_s), 3, 3);
    alba.Pridej(slozka.Soubor(u"a.png"_s), 5, 3);  // another plant's photo
    alba.Pridej(slozka.Soubor(u"c.png"_s), 5, 3, 5);

    TfrFotografieRostlinyFrame fr;
    fr.resize(500, 60);
    fr.show();
    std::vector<tFotka *> kliknuto;
    fr.Nastav([&](tFotka *f) { kliknuto.push_back(f); });

    fr.NechNacistFotky(2, db.get(), nullptr, false, true, true, true);
    ASSERT_TRUE(Cekej([&] { return fr.FotkyNactenyPro() == 2; }));
    ASSERT_EQ(fr.PocetNahledu(), 2);
    EXPECT_EQ(fr.FotkaNahledu(0), a);
    EXPECT_EQ(fr.FotkaNahledu(1), c);

    // The next photo after the last is the first.
    fr.KlikniNaDalsiFotku(c, 1);
    fr.KlikniNaDalsiFotku(a, -1);
    EXPECT_EQ(kliknuto, (std::vector<tFotka *>{a, c}));

    // The same plant again without force leaves the strip as it is.
    const int id = fr.FotoReaderId();
    fr.NechNacistFotky(2, db.get(), nullptr, false, true, true, true);
    EXPECT_EQ(fr.FotoReaderId(), id);

    // Another plant: the late progress of the old reader adds nothing.
    fr.NechNacistFotky(4, db.get(), nullptr, false, true, true, true, uint16_t(1u << 5));
    EXPECT_EQ(fr.PocetNahledu(), 0);
    fr.FotkaNactena(0, id);
    EXPECT_EQ(fr.PocetNahledu(), 0);
    ASSERT_TRUE(Cekej([&] { return fr.FotkyNactenyPro() == 4; }));
    EXPECT_EQ(fr.PocetNahledu(), 1);  // only the photo of the asked type

    // A plant without photos starts no reader.
    fr.NechNacistFotky(0, db.get(), nullptr, false, true, true, true);
    EXPECT_EQ(fr.Reader(), nullptr);
    EXPECT_EQ(fr.PocetNahledu(), 0);
}

namespace {
QByteArray JpgObrazek(int w, int h) {
    QImage o(w, h, QImage::Format_RGB32);
    o.fill(QColor(200, 40, 90));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    o.save(&buf, "JPG", 60);
    return b;
}
} // namespace

// A right click on a thumbnail calls the owner's handler and opens "&Kopírovat do schránky",
// which puts the photo on the clipboard at most 4000 pixels each way; a photo gone since it was
// shown is reported, and the clipboard keeps what it had.
TEST_F(DatabankaRostlinTest, PhotoStripCopiesTheRightClickedPhoto) {
    Otevri(RostlinyProhlizece());
    tAlbumTestu alba;
    const QString velka = slozka.Soubor(u"velka.JPG"_s), mala = slozka.Soubor(u"mala.png"_s),
                  zmizi = slozka.Soubor(u"zmizi.png"_s), siroka = slozka.Soubor(u"siroka.png"_s);
    ZapisSoubor(velka, JpgObrazek(9000, 3000));
    ZapisSoubor(mala, PngObrazek(300, 120));
    ZapisSoubor(zmizi, PngObrazek(50, 50));
    ZapisSoubor(siroka, PngObrazek(8100, 100));
    tFotka *fotky[4] = {alba.Pridej(velka, 3, 3), alba.Pridej(mala, 3, 3), alba.Pridej(zmizi, 3, 3),
                        alba.Pridej(siroka, 3, 3)};

    TfrFotografieRostlinyFrame fr;
    fr.resize(600, 60);
    fr.show();
    std::vector<tFotka *> vlevo, vpravo;
    fr.Nastav([&](tFotka *f) { vlevo.push_back(f); }, [&](tFotka *f) { vpravo.push_back(f); }, false);
    fr.NechNacistFotky(2, db.get(), nullptr, false, true, true, true);
    ASSERT_TRUE(Cekej([&] { return fr.FotkyNactenyPro() == 2; }));
    ASSERT_EQ(fr.PocetNahledu(), 4);
    EXPECT_EQ(fr.aKopirovat->text(), u"&Kopírovat do schránky"_s);
    EXPECT_EQ(fr.aKopirovat->toolTip(), u"Kopírovat do schránky"_s);

    const struct {
        int nahled;
        QSize puvodni;  // the photo's own size; empty: gone, a warning instead
    } pripady[] = {
        {0, QSize(9000, 3000)},  // a large JPEG: shrunk to fit the bound
        {1, QSize(300, 120)},    // a small photo as it is
        {3, QSize(8100, 100)},   // any other format is held to the same bound
        {2, QSize()},            // removed from the disk after it was shown
    };
    QFile::remove(zmizi);
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nahled);
        dialogy.zaznamy.clear();
        QApplication::clipboard()->setText(u"předtím"_s);
        QLabel *n = fr.Nahled(c.nahled);
        QContextMenuEvent klik(QContextMenuEvent::Mouse, QPoint(5, 5), n->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(n, &klik);
        ASSERT_FALSE(vpravo.empty());
        EXPECT_EQ(vpravo.back(), fotky[c.nahled]);
        EXPECT_TRUE(fr.MenuFotky->isVisible());
        EXPECT_EQ(fr.FotkaMenu(), fotky[c.nahled]);
        fr.aKopirovat->trigger();
        fr.MenuFotky->hide();
        const QImage schranka = QApplication::clipboard()->image();
        if (c.puvodni.isEmpty()) {
            EXPECT_TRUE(schranka.isNull());
            EXPECT_EQ(QApplication::clipboard()->text(), u"předtím"_s);
            EXPECT_EQ(dialogy.Texty().value(0), u"Soubor %1 nebyl nalezen."_s.arg(zmizi));
            continue;
        }
        EXPECT_TRUE(dialogy.zaznamy.empty());
        const int mez = TfrFotografieRostlinyFrame::kMaxKopie;
        if (c.puvodni.width() <= mez && c.puvodni.height() <= mez) {
            EXPECT_EQ(schranka.size(), c.puvodni);
        } else {
            EXPECT_LE(schranka.width(), mez);
            EXPECT_LE(schranka.height(), mez);
            EXPECT_GE(std::max(schranka.width(), schranka.height()), mez - 2);
            EXPECT_NEAR(double(schranka.width()) / schranka.height(),
                        double(c.puvodni.width()) / c.puvodni.height(), 0.03 * c.puvodni.width() / c.puvodni.height());
        }
    }
    EXPECT_EQ(vpravo.size(), 4u);
    EXPECT_TRUE(vlevo.empty());  // a right click is no click
}

// ObnovFotky(true) gathers the photos once TimerFoto runs out: ten calls in quick succession
// start one reader. Thumbnails widen the strip by whole screen widths; a damaged or missing
// photo adds no thumbnail and keeps the others in order.
TEST_F(DatabankaRostlinTest, PhotoStripRefreshIsDeferredAndGrowsByScreens) {
    Otevri(RostlinyProhlizece());
    tAlbumTestu alba;
    std::vector<tFotka *> dobre;
    for (int i = 0; i < 6; ++i) {
        const QString s = slozka.Soubor(u"f%1.png"_s.arg(i));
        if (i == 2) ZapisSoubor(s, PngObrazek(40, 40).left(30));  // cut short
        else if (i != 4) ZapisSoubor(s, PngObrazek(200, 100));    // 4 never existed
        tFotka *f = alba.Pridej(s, 3, 3);
        if (i != 2 && i != 4) dobre.push_back(f);
    }
    TfrFotografieRostlinyFrame fr;
    fr.resize(300, 50);
    fr.show();
    fr.NechNacistFotky(2, db.get(), nullptr, false, true, true, true);
    ASSERT_TRUE(Cekej([&] { return fr.FotkyNactenyPro() == 2; }));
    ASSERT_EQ(fr.PocetNahledu(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fr.FotkaNahledu(i), dobre[size_t(i)]);
    QWidget *oblast = fr.findChild<QWidget *>(u"FotoArea"_s);
    ASSERT_NE(oblast, nullptr);
    const int obrazovka = fr.SirkaOblasti();
    EXPECT_EQ(oblast->width() % obrazovka, 0);
    EXPECT_GE(oblast->width(), fr.Nahled(3)->geometry().right());

    const int id = fr.FotoReaderId();
    for (int i = 0; i < 10; ++i) fr.ObnovFotky(true);
    EXPECT_EQ(fr.PocetNahledu(), 0);
    EXPECT_TRUE(fr.TimerFoto->isActive());
    EXPECT_EQ(fr.TimerFoto->interval(), 500);
    EXPECT_EQ(fr.Reader(), nullptr);  // nothing read yet
    ASSERT_TRUE(Cekej([&] { return fr.FotkyNactenyPro() == 2; }));
    EXPECT_EQ(fr.FotoReaderId(), id + 1);  // one gathering for the ten calls
    EXPECT_EQ(fr.PocetNahledu(), 4);

    // Without the flag the strip forgets the plant and stays empty.
    fr.ObnovFotky(false);
    EXPECT_FALSE(fr.TimerFoto->isActive());
    Cekani::Obehni();
    EXPECT_EQ(fr.PocetNahledu(), 0);
    EXPECT_EQ(fr.FotoReaderId(), id + 1);
}

// A strip wider than its window scrolls by the arrow buttons pressed with the mouse: at the
// start only "next" is enabled, the strip stops with its last thumbnail at the right edge, and
// "previous" brings it back; a left click on a thumbnail hands its photo to the owner.
TEST_F(DatabankaRostlinTest, PhotoStripScrollsByItsArrowsAndHandsOnTheClickedPhoto) {
    Otevri(RostlinyProhlizece());
    tAlbumTestu alba;
    std::vector<tFotka *> fotky;
    for (int i = 0; i < 6; ++i) {
        const QString s = slozka.Soubor(u"p%1.png"_s.arg(i));
        ZapisSoubor(s, PngObrazek(200, 100));
        fotky.push_back(alba.Pridej(s, 3, 3));
    }
    TfrFotografieRostlinyFrame fr;
    fr.resize(300, 60);
    fr.show();
    ASSERT_TRUE(Cekani::Ukazano(&fr));
    std::vector<tFotka *> kliknuto;
    fr.Nastav([&](tFotka *f) { kliknuto.push_back(f); });
    fr.NechNacistFotky(2, db.get(), nullptr, false, true, true, true);
    ASSERT_TRUE(Cekej([&] { return fr.FotkyNactenyPro() == 2; }));
    ASSERT_EQ(fr.PocetNahledu(), 6);
    QWidget *oblast = fr.findChild<QWidget *>(u"FotoArea"_s);
    ASSERT_NE(oblast, nullptr);
    QWidget *okno = oblast->parentWidget();
    const int konec = fr.Nahled(5)->geometry().right() + 1;
    ASSERT_GT(konec, okno->width());
    EXPECT_EQ(oblast->x(), 0);
    EXPECT_FALSE(fr.aFotkyDoleva->isEnabled());
    EXPECT_TRUE(fr.aFotkyDoprava->isEnabled());

    QTest::mouseClick(fr.aFotkyDoprava, Qt::LeftButton);
    const int krok = -oblast->x();
    EXPECT_EQ(krok, std::max(5, oblast->height() / 5));
    EXPECT_TRUE(fr.aFotkyDoleva->isEnabled());
    for (int i = 0; i < 200 && fr.aFotkyDoprava->isEnabled(); ++i) QTest::mouseClick(fr.aFotkyDoprava, Qt::LeftButton);
    EXPECT_FALSE(fr.aFotkyDoprava->isEnabled());
    EXPECT_EQ(oblast->x() + konec, okno->width());  // the last thumbnail ends at the right edge
    const int naKonci = oblast->x();
    QTest::mouseClick(fr.aFotkyDoleva, Qt::LeftButton);
    EXPECT_EQ(oblast->x(), naKonci + krok);
    EXPECT_TRUE(fr.aFotkyDoprava->isEnabled());

    // The thumbnail now seen at the window's middle, clicked.
    const QPoint stred(okno->width() / 2, okno->height() / 2);
    QLabel *pod = nullptr;
    for (int i = 0; i < fr.PocetNahledu(); ++i)
        if (fr.Nahled(i)->geometry().contains(oblast->mapFrom(okno, stred))) pod = fr.Nahled(i);
    ASSERT_NE(pod, nullptr);
    QTest::mouseClick(pod, Qt::LeftButton, {}, pod->mapFrom(okno, stred));
    ASSERT_EQ(kliknuto.size(), 1u);
    int ktery = -1;
    for (int i = 0; i < fr.PocetNahledu(); ++i)
        if (fr.Nahled(i) == pod) ktery = i;
    EXPECT_EQ(kliknuto[0], fotky[size_t(ktery)]);
}

// Every label of the own photo dialog shows its text without a literal "&", and its
// Alt key reaches its field.
TEST(VlastniFotkaTest, LabelsShowTheirMnemonics) {
    tFotkyVlastni album(u"Vlastní fotografie"_s, QString(), u"FotkyTest"_s);
    TfrVlastniFotkaFrame fr;
    fr.NASTAV(0, 12, 3, u"Tilia cordata"_s, u"lípa"_s, &album);
    QStringList bezParu;
    bool souborPoAltS = false, typPoAltT = false;
    NaDialogu<ToVlastniFotkaForm>([&](ToVlastniFotkaForm *d) {
        d->activateWindow();
        EXPECT_TRUE(Cekani::Aktivni(d));
        for (QLabel *l : d->findChildren<QLabel *>())
            if (l->isVisible() && l->text().contains(u'&') && !l->buddy()) bezParu << l->text();
        d->ePopis->setFocus();
        QTest::keyClick(d, Qt::Key_S, Qt::AltModifier);
        souborPoAltS = d->focusWidget() == d->eSoubor;
        QTest::keyClick(d, Qt::Key_T, Qt::AltModifier);
        typPoAltT = d->focusWidget() == d->eTyp;
        QTest::mouseClick(d->btnStorno, Qt::LeftButton);
    });
    fr.Pridat();
    EXPECT_TRUE(bezParu.isEmpty()) << bezParu.join(u'|').toStdString();
    EXPECT_TRUE(souborPoAltS);
    EXPECT_TRUE(typPoAltT);
}

TEST(VlastniFotkaTest, LinksAreAddedAskedForAndRemovedPerPlantKey) {
    tZaznamDialogu dialogy;
    tSlozka slozka;
    tFotkyVlastni album(u"Vlastní fotografie"_s, QString(), u"FotkyTest"_s);
    TfrVlastniFotkaFrame fr;
    fr.NASTAV(0, 12, 3, u"Tilia cordata"_s, u"lípa"_s, &album);
    EXPECT_EQ(fr.Grid->rowCount(), 1);
    EXPECT_FALSE(fr.aUpravit->isEnabled());
    EXPECT_FALSE(fr.aOdstranit->isEnabled());

    // A missing file asks first; No keeps the dialog open with what was typed.
    const QString chybi = slozka.Soubor(u"chybi.jpg"_s);
    bool otevrenoPoNe = false;
    NaDialogu<ToVlastniFotkaForm>([&](ToVlastniFotkaForm *d) {
        d->eSoubor->setText(chybi);
        d->ePopis->setText(u"  u plotu "_s);
        d->eTyp->setCurrentIndex(5);
        dialogy.odpovedi = {0, 1};
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
        otevrenoPoNe = d->isVisible() && d->eSoubor->text() == chybi;
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    fr.Pridat();
    EXPECT_TRUE(otevrenoPoNe);
    EXPECT_EQ(dialogy.Texty().value(0), u"Soubor %1 neexistuje. Chcete přesto pokračovat a záznam uložit?"_s.arg(chybi));
    ASSERT_EQ(album.Count(), 1);
    const auto *f = static_cast<const tFotkaVlastni *>(album.Polozka(0));
    EXPECT_EQ(f->fSoubor, chybi);
    EXPECT_EQ(f->fPopis, u"u plotu"_s);
    EXPECT_EQ(f->fTyp, 5);
    EXPECT_TRUE(album.fUlozit);
    EXPECT_EQ(fr.Grid->item(0, 1)->text(), u"u plotu"_s);
    EXPECT_TRUE(fr.aOdstranit->isEnabled());

    // A cancelled new link leaves nothing behind.
    NaDialogu<ToVlastniFotkaForm>([](ToVlastniFotkaForm *d) { QTest::mouseClick(d->btnStorno, Qt::LeftButton); });
    fr.Pridat();
    EXPECT_EQ(album.Count(), 1);

    // A perennial of the same numbers has a list of its own.
    fr.NASTAV(10, 12, 3, u"Hosta"_s, u"bohyška"_s, &album);
    EXPECT_FALSE(fr.aUpravit->isEnabled());

    // Removing a link leaves the photo file on disk.
    const QString soubor = slozka.Soubor(u"je.png"_s);
    ZapisSoubor(soubor, PngObrazek(8, 8));
    static_cast<tFotkaVlastni *>(album.Polozka(0))->NastavVlastnosti(soubor, QString(), 1);
    fr.NASTAV(0, 12, 3, u"Tilia cordata"_s, u"lípa"_s, &album);
    dialogy.odpovedi = {1};
    fr.Odstranit();
    EXPECT_EQ(album.Count(), 0);
    EXPECT_TRUE(QFile::exists(soubor));
    EXPECT_EQ(fr.Grid->rowCount(), 1);
}

// A photo the user unmarked (Ctrl+click, Ctrl+Space) leaves no row marked: Upravit and Odstranit
// are greyed in the buttons and the list's menu, and neither the buttons nor the menu ask
// anything, open the photo dialog or remove the link.
TEST(VlastniFotkaTest, EditAndDeleteActOnNoPhotoTheUserUnmarked) {
    tZaznamDialogu dialogy;
    tFotkyVlastni album(u"Vlastní fotografie"_s, QString(), u"FotkyTest"_s);
    for (const QString &popis : {u"u plotu"_s, u"v zimě"_s}) {
        auto f = std::make_unique<tFotkaVlastni>(&album);
        f->RostlinaSkupina = 0;
        f->fRostlinaCislo = 12;
        f->fRostlinaZadal = 3;
        f->NastavVlastnosti(u"/nikde/"_s + popis + u".jpg"_s, popis, 1);
        album.AddItem(std::move(f));
    }
    // The item of the list's menu, which the user opens by the right button below the rows.
    const auto vNabidce = [](QAction *TfrVlastniFotkaFrame::*akce) {
        return [akce](TfrVlastniFotkaFrame &fr) {
            QAction *a = fr.*akce;
            bool nabidka = false;
            QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
                auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!m) return;
                nabidka = true;
                EXPECT_FALSE(a->isEnabled()) << a->text().toStdString() << " is not greyed in the menu";
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
                if (m->isVisible()) m->close();
            });
            QTableWidget *g = fr.Grid;
            const QRect posledni = g->visualItemRect(g->item(g->rowCount() - 1, 1));
            Uzivatel::PravyKlikPodRadky(g->viewport(), posledni);
            EXPECT_TRUE(nabidka) << "the list's menu did not open";
        };
    };
    struct tPrikaz {
        const char *nazev;
        QPushButton *TfrVlastniFotkaFrame::*tlacitko;
        std::function<void(TfrVlastniFotkaFrame &)> proved;
    };
    const tPrikaz prikazy[] = {
        {"Odstranit", &TfrVlastniFotkaFrame::aOdstranit,
         [](TfrVlastniFotkaFrame &fr) { QTest::mouseClick(fr.aOdstranit, Qt::LeftButton); }},
        {"Upravit", &TfrVlastniFotkaFrame::aUpravit,
         [](TfrVlastniFotkaFrame &fr) { QTest::mouseClick(fr.aUpravit, Qt::LeftButton); }},
        {"Odstranit in the menu", &TfrVlastniFotkaFrame::aOdstranit, vNabidce(&TfrVlastniFotkaFrame::akOdstranit)},
        {"Upravit in the menu", &TfrVlastniFotkaFrame::aUpravit, vNabidce(&TfrVlastniFotkaFrame::akUpravit)},
    };
    for (const bool mezernikem : {false, true}) {
        for (const tPrikaz &c : prikazy) {
            SCOPED_TRACE(std::string(c.nazev) + (mezernikem ? ", unmarked by Ctrl+Space" : ", unmarked by Ctrl+click"));
            TfrVlastniFotkaFrame fr;
            fr.NASTAV(0, 12, 3, u"Tilia cordata"_s, u"lípa"_s, &album);
            fr.resize(700, 400);
            fr.show();
            ASSERT_TRUE(Cekani::Ukazano(&fr));
            QTableWidget *g = fr.Grid;
            ASSERT_EQ(g->rowCount(), 2);
            const QPoint bunka = g->visualItemRect(g->item(1, 1)).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bunka);
            ASSERT_TRUE(g->selectionModel()->isRowSelected(1, QModelIndex()));
            ASSERT_TRUE((fr.*c.tlacitko)->isEnabled());
            if (mezernikem) QTest::keyClick(g, Qt::Key_Space, Qt::ControlModifier);
            else QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, bunka);
            ASSERT_FALSE(g->selectionModel()->hasSelection());
            ASSERT_EQ(g->currentRow(), 1);
            EXPECT_FALSE((fr.*c.tlacitko)->isEnabled());
            bool dialog = false;
            QTimer hlidka;
            QObject::connect(&hlidka, &QTimer::timeout, [&] {
                if (auto *d = qobject_cast<ToVlastniFotkaForm *>(QApplication::activeModalWidget())) {
                    dialog = true;
                    d->reject();
                }
            });
            hlidka.start(0);
            dialogy.zaznamy.clear();
            dialogy.odpovedi = {1, 1};
            c.proved(fr);
            Cekani::Obehni();
            hlidka.stop();
            EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'\n').toStdString();
            EXPECT_FALSE(dialog) << "the photo dialog opened";
            EXPECT_EQ(album.Count(), 2);
            ASSERT_EQ(g->rowCount(), 2);
            EXPECT_EQ(g->item(1, 1)->text(), u"v zimě"_s);
        }
    }
}

// The own-photo list as the user works it: the Přidat button, an empty name that keeps the
// dialog open without a word, a missing file typed key by key that asks (No stays, Yes stores),
// the type chosen by the keyboard; then the row clicked and Odstranit pressed.
TEST(VlastniFotkaTest, ButtonsAndTypingAddAndRemoveALink) {
    tZaznamDialogu dialogy;
    tSlozka slozka;
    tFotkyVlastni album(u"Vlastní fotografie"_s, QString(), u"FotkyTest"_s);
    TfrVlastniFotkaFrame fr;
    fr.NASTAV(0, 12, 3, u"Tilia cordata"_s, u"lípa"_s, &album);
    fr.resize(700, 400);
    fr.show();
    ASSERT_TRUE(Cekani::Ukazano(&fr));
    const QString chybi = slozka.Soubor(u"chybi.jpg"_s);
    bool prazdneNechaOtevreno = false, poNeOtevreno = false, poAnoZavreno = false;
    size_t zpravPoPrazdnem = 99;
    NaDialogu<ToVlastniFotkaForm>([&](ToVlastniFotkaForm *d) {
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
        prazdneNechaOtevreno = d->isVisible();
        zpravPoPrazdnem = dialogy.zaznamy.size();
        QTest::mouseClick(d->eSoubor, Qt::LeftButton);
        QTest::keyClicks(d->eSoubor, chybi);
        QTest::mouseClick(d->ePopis, Qt::LeftButton);
        QTest::keyClicks(d->ePopis, u" u plotu "_s);
        d->eTyp->setFocus();
        for (int i = 0; i < 5; ++i) QTest::keyClick(d->eTyp, Qt::Key_Down);
        dialogy.odpovedi = {0, 1};
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
        poNeOtevreno = d->isVisible() && d->eSoubor->text() == chybi;
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
        poAnoZavreno = !d->isVisible();
    });
    QTest::mouseClick(fr.aPridat, Qt::LeftButton);
    EXPECT_TRUE(prazdneNechaOtevreno);
    EXPECT_EQ(zpravPoPrazdnem, 0u);
    EXPECT_TRUE(poNeOtevreno);
    EXPECT_TRUE(poAnoZavreno);
    ASSERT_EQ(album.Count(), 1);
    const auto *f = static_cast<const tFotkaVlastni *>(album.Polozka(0));
    EXPECT_EQ(f->fSoubor, chybi);
    EXPECT_EQ(f->fPopis, u"u plotu"_s);
    EXPECT_EQ(f->fTyp, 5);  // "Květ", five steps down the list
    ASSERT_NE(fr.Grid->item(0, 1), nullptr);
    EXPECT_EQ(fr.Grid->item(0, 1)->text(), u"u plotu"_s);
    EXPECT_EQ(fr.Grid->item(0, 2)->text(), chybi);

    // The row clicked, Odstranit pressed: the question, then the list empty and the commands grey.
    const QRect radek = fr.Grid->visualItemRect(fr.Grid->item(0, 1));
    QTest::mouseClick(fr.Grid->viewport(), Qt::LeftButton, {}, radek.center());
    ASSERT_TRUE(fr.aOdstranit->isEnabled());
    dialogy.odpovedi = {1};
    QTest::mouseClick(fr.aOdstranit, Qt::LeftButton);
    EXPECT_EQ(dialogy.Texty().back(), u"Opravdu chcete odstranit odkaz na fotografii?"_s);
    EXPECT_EQ(album.Count(), 0);
    EXPECT_FALSE(fr.aUpravit->isEnabled());
    EXPECT_FALSE(fr.aOdstranit->isEnabled());
}

// The file button of the own-photo dialog opens the file dialog with its caption and picture
// filters; the photo chosen there and confirmed with Enter fills the name, shows in the preview,
// and the description takes the focus with its text selected, ready to be typed over.
TEST(VlastniFotkaTest, FileButtonChoosesThePhotoAndMovesOnToTheDescription) {
    tZaznamDialogu dialogy;
    tSlozka slozka;
    const QString foto = slozka.Soubor(u"habitus.png"_s);
    ZapisSoubor(foto, PngObrazek(300, 200));
    tFotkyVlastni album(u"Vlastní fotografie"_s, QString(), u"FotkyTest"_s);
    TfrVlastniFotkaFrame fr;
    fr.NASTAV(0, 12, 3, u"Tilia cordata"_s, u"lípa"_s, &album);
    fr.resize(700, 400);
    fr.show();
    ASSERT_TRUE(Cekani::Ukazano(&fr));
    QString titulek, nazev;
    QStringList filtry;
    bool nahled = false, popisVybran = false, zvoleno = false;
    int enter = 0;
    NaDialogu<ToVlastniFotkaForm>([&](ToVlastniFotkaForm *d) {
        QTest::mouseClick(d->ePopis, Qt::LeftButton);
        QTest::keyClicks(d->ePopis, u"doplnit"_s);
        QTimer vyber;
        QObject::connect(&vyber, &QTimer::timeout, [&] {
            auto *f = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *pole = f && f->isVisible() ? f->findChild<QLineEdit *>(u"fileNameEdit"_s) : nullptr;
            if (!pole) return;
            if (zvoleno) {
                // A completion list may take the first Enter; a dialog that will not close
                // fails the test instead of hanging it.
                if (++enter > 20) f->reject();
                else QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : pole, Qt::Key_Return);
                return;
            }
            zvoleno = true;
            titulek = f->windowTitle();
            filtry = f->nameFilters();
            f->selectFile(foto);
            QTest::keyClick(pole, Qt::Key_Return);
        });
        vyber.start(5);
        QTest::mouseClick(d->bSoubor, Qt::LeftButton);
        vyber.stop();
        nazev = d->eSoubor->text();
        nahled = d->NacteniOK && !d->imgNahled->pixmap().isNull();
        popisVybran = d->focusWidget() == d->ePopis && d->ePopis->selectedText() == u"doplnit"_s;
        QTest::mouseClick(d->btnStorno, Qt::LeftButton);
    });
    QTest::mouseClick(fr.aPridat, Qt::LeftButton);
    ASSERT_TRUE(zvoleno);
    EXPECT_LE(enter, 20);
    EXPECT_EQ(titulek, u"Připojení fotografie rostliny"_s);
    EXPECT_EQ(filtry, (QStringList{u"Obrázky ve všech podporovaných formátech (*.jpg *.jpeg *.webp *.png *.bmp)"_s,
                                   u"Obrázky ve formátu JPG (*.jpg *.jpeg)"_s, u"Obrázky ve formátu WEBP (*.webp)"_s,
                                   u"Obrázky ve formátu PNG (*.png)"_s, u"Obrázky ve formátu BMP (*.bmp)"_s}));
    EXPECT_EQ(QFileInfo(nazev).canonicalFilePath(), QFileInfo(foto).canonicalFilePath());
    EXPECT_TRUE(nahled);
    EXPECT_TRUE(popisVybran);
    EXPECT_EQ(album.Count(), 0);  // Storno keeps nothing
}

// The editor's photo page lists the plant's own links; a double-click or the list's context
// menu edits one in the dialog, which previews the photo once shown and names the plant by its
// scientific name first.
TEST_F(Dreviny1FormTest, OwnPhotoLinksAreEditedFromTheEditorsPage) {
    Otevri(RostlinyProhlizece());
    tAlbumTestu alba;
    const QString foto = slozka.Soubor(u"lipa.png"_s);
    ZapisSoubor(foto, PngObrazek(300, 200));
    tFotka *lipa = alba.Pridej(foto, 3, 3);
    alba.Pridej(foto, 3, 3, 2);
    alba.Pridej(foto, 3, 4);  // another author's plant of the same number
    alba.album.fUlozit = false;
    Edituj(2);
    ASSERT_TRUE(Cekani::Ukazano(editor.get()));
    editor->Stranky->setCurrentWidget(editor->frVlastniFotka);
    QApplication::processEvents();
    TfrVlastniFotkaFrame *fr = editor->frVlastniFotka;
    ASSERT_EQ(fr->Grid->rowCount(), 2);
    EXPECT_EQ(fr->Grid->item(1, 0)->text(), u"2"_s);
    EXPECT_EQ(fr->Grid->item(0, 2)->text(), foto);
    EXPECT_EQ(fr->Grid->actions(), (QList<QAction *>{fr->akPridat, fr->akUpravit, fr->akOdstranit}));
    EXPECT_TRUE(fr->akUpravit->isEnabled());

    QString rostlina;
    bool nahled = false, prazdnyBezSouboru = false;
    NaDialogu<ToVlastniFotkaForm>([&](ToVlastniFotkaForm *d) {
        rostlina = d->lRostlina->text();
        nahled = d->NacteniOK && d->imgNahled->pixmap().width() > 100;
        // A file name typed over it empties the preview; the photo typed back shows again.
        d->eSoubor->setText(foto + u"x"_s);
        prazdnyBezSouboru = !d->NacteniOK && d->imgNahled->pixmap().isNull();
        d->eSoubor->setText(u"  "_s + foto + u" "_s);
        d->ePopis->setText(u"alej "_s);
        d->eTyp->setCurrentIndex(6);
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    const QRect prvni = fr->Grid->visualItemRect(fr->Grid->item(0, 1));
    QTest::mouseClick(fr->Grid->viewport(), Qt::LeftButton, {}, prvni.center());
    QTest::mouseDClick(fr->Grid->viewport(), Qt::LeftButton, {}, prvni.center());
    EXPECT_EQ(rostlina, u"Tilia cordata\nlípa srdčitá"_s);
    EXPECT_TRUE(nahled);
    EXPECT_TRUE(prazdnyBezSouboru);
    const auto *f = static_cast<const tFotkaVlastni *>(lipa);
    EXPECT_EQ(f->fSoubor, foto);
    EXPECT_EQ(f->fPopis, u"alej"_s);
    EXPECT_EQ(f->fTyp, 6);
    EXPECT_TRUE(alba.album.fUlozit);
    EXPECT_EQ(fr->Grid->item(0, 1)->text(), u"alej"_s);

    // Storno from the context menu's edit leaves the link as it was.
    NaDialogu<ToVlastniFotkaForm>([](ToVlastniFotkaForm *d) {
        d->ePopis->setText(u"jinak"_s);
        QTest::mouseClick(d->btnStorno, Qt::LeftButton);
    });
    fr->akUpravit->trigger();
    EXPECT_EQ(f->fPopis, u"alej"_s);

    // Removing through the menu; the last row gone, the commands that need a link go grey.
    dialogy.odpovedi = {1, 1};
    fr->akOdstranit->trigger();
    fr->akOdstranit->trigger();
    EXPECT_EQ(alba.album.Count(), 1);
    EXPECT_EQ(fr->Grid->rowCount(), 1);
    EXPECT_FALSE(fr->akUpravit->isEnabled());
    EXPECT_FALSE(fr->akOdstranit->isEnabled());
    EXPECT_TRUE(fr->akPridat->isEnabled());
    EXPECT_TRUE(QFile::exists(foto));
    editor->hide();
}

// A copy saved for the first time gets its own copy of the source's tree model (the user's
// one before the supplied one); its removal asks first and touches only the copy's file.
TEST_F(Dreviny1FormTest, ACopyGetsItsOwnTreeModelWhichCanBeRemoved) {
    const QString predtimSlozka = SlozkaDat;
    SlozkaDat = slozka.Cesta();
    Otevri(RostlinyProhlizece());
    const QString dodane = slozka.Cesta() + u"Modely00/"_s, vlastni = slozka.Cesta() + u"Modely01/"_s;
    QDir().mkpath(dodane);
    auto model = [](const QString &soubor, uint16_t kmenu) {
        tModelStromuDefinice m;
        m.SetKmenyPocet(kmenu);
        m.UlozDoSouboru(soubor);
        return CtiSoubor(soubor);
    };
    const QByteArray lipa = model(dodane + tModelStromuDefinice::NazevSouboruSModelem(3, 3), 2);
    ZapisSoubor(dodane + tModelStromuDefinice::NazevSouboruSModelem(3, 1), "damaged");
    auto kopiruj = [&](int zdroj, uint16_t cislo) {
        tDrevina n = *db->RStrom_P(zdroj);
        n.Cislo = cislo;
        n.Zadal = 7;
        editor = std::make_unique<TDreviny1Form>(nullptr, db.get(), &poznamky);
        d = n;
        editor->Nastav(&d, db->PocetPolozekCelkem(), zdroj, true);
        editor->show();
        editor->dLat->setText(u"Kopie %1"_s.arg(cislo));
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        EXPECT_EQ(editor->result(), ModalniVysledek::mrOk);
        return vlastni + tModelStromuDefinice::NazevSouboruSModelem(7, cislo);
    };

    const QString kopieLipy = kopiruj(2, 40);
    EXPECT_EQ(CtiSoubor(kopieLipy), lipa);
    EXPECT_TRUE(editor->bOdstranitModel->isEnabled());
    // A plant without a model gives its copy none; a damaged one is reported and the copy is
    // saved without a model.
    EXPECT_FALSE(QFile::exists(kopiruj(1, 41)));
    EXPECT_FALSE(editor->bOdstranitModel->isEnabled());
    dialogy.zaznamy.clear();
    EXPECT_FALSE(QFile::exists(kopiruj(0, 42)));
    EXPECT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(DrevinyDat::DejLatinskyNazev(*db->RStrom_P(db->PocetPolozekCelkem() - 1)), u"Kopie 42"_s);

    // The user's own model wins over the supplied one.
    const QByteArray vlastniLipa = model(vlastni + tModelStromuDefinice::NazevSouboruSModelem(3, 3), 5);
    EXPECT_EQ(CtiSoubor(kopiruj(2, 43)), vlastniLipa);

    // Removal: No keeps the file, Yes removes only the copy's.
    Edituj(db->PocetPolozekCelkem() - 1);
    ASSERT_TRUE(editor->bOdstranitModel->isEnabled());
    dialogy.zaznamy.clear();
    dialogy.odpovedi = {0};
    editor->bOdstranitModel->click();
    dialogy.odpovedi = {1};
    editor->bOdstranitModel->click();
    EXPECT_EQ(dialogy.Texty(), QStringList(2, u"Opravdu chcete odstranit vlastní 3D model?"_s));
    EXPECT_FALSE(QFile::exists(vlastni + tModelStromuDefinice::NazevSouboruSModelem(7, 43)));
    EXPECT_FALSE(editor->bOdstranitModel->isEnabled());
    EXPECT_EQ(CtiSoubor(kopieLipy), lipa);
    EXPECT_EQ(CtiSoubor(vlastni + tModelStromuDefinice::NazevSouboruSModelem(3, 3)), vlastniLipa);
    editor->hide();
    SlozkaDat = predtimSlozka;
}

TEST_F(DatabankaRostlinTest, InformationNamesAuthorsWithoutTheTopBit) {
    std::vector<tDrevina> v = RostlinyProhlizece();
    v[0].Zadal = 0x8003;
    v[0].ZadalDne = uint16_t(((2024 - 1980) << 9) | (3 << 5) | 15);
    v[0].Zmenil = 0x8009;
    v[0].ZmenilDne = uint16_t(((2025 - 1980) << 9) | (11 << 5) | 2);
    v[0].Cislo = 0x7005;
    Otevri(v);
    dialogy.zaznamy.clear();
    QStringList nabidka;
    VOkne([&] {
        okno->NajdiTaxon(0, false);
        // The list's context menu, by a right click on the plant's row.
        const QModelIndex bunka = okno->Model->index(okno->AktRadek() - 1, 1);
        const QPoint bod = okno->DrGrid->viewport()->mapTo(okno.get(), okno->DrGrid->visualRect(bunka).center());
        KlikniPravym(okno.get(), bod, [&](QMenu *m) {
            for (QAction *a : m->actions()) {
                if (a->isSeparator()) continue;
                nabidka << a->text();
                if (!a->isEnabled()) nabidka << u"(off)"_s;
            }
            KlikniVMenu(m, u"&Informace"_s);
        });
    });
    EXPECT_EQ(nabidka, (QStringList{u"&Upravit..."_s, u"&Přidat..."_s, u"O&brázky"_s, u"(off)"_s, u"&Informace"_s,
                                    u"&Kopírovat rostliny do schránky"_s, u"(off)"_s,
                                    u"I&mport českých (národních) názvů"_s, u"(off)"_s}));
    ASSERT_EQ(dialogy.zaznamy.size(), 1u) << dialogy.Texty().join(u'|').toStdString();
    EXPECT_EQ(dialogy.zaznamy[0].text.toStdString(),
              u"Zadal uživatel č. 3\rdne 15. 3. 2024\r\rZměnil uživatel č. 9\rdne 2. 11. 2025\r\rInterní číslo: 28677"_s.toStdString());
}

TEST_F(Dreviny1FormTest, StornoAsksOnlyAboutRecordChanges) {
    Otevri(RostlinyProhlizece());
    const QByteArray puvodni = CtiSoubor(Soubor());
    // A note change alone is dropped without a question.
    Edituj(2);
    editor->ePopis->setPlainText(u"zapomenuto"_s);
    QTest::mouseClick(editor->btnStorno, Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(dialogy.zaznamy.empty());
    EXPECT_EQ(poznamky.GetItem(0, 3, 3), nullptr);

    // A record change asks; No keeps the form open with the change, Yes drops it.
    Edituj(2);
    editor->zSirka->setText(u"3"_s);
    dialogy.odpovedi = {0};
    QTest::mouseClick(editor->btnStorno, Qt::LeftButton);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->zSirka->text(), u"3"_s);
    dialogy.odpovedi = {1};
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(dialogy.Texty(), QStringList(2, u"Opravdu chcete zrušit provedené změny?"_s));
    EXPECT_EQ(CtiSoubor(Soubor()), puvodni);
    EXPECT_EQ(d.Cha.Sirka, 1234);
}

namespace {

// Sets the named control of a dialog: a line edit's text, a list's item or a box's state
// (0 grey, 1 unticked, 2 ticked).
void NastavPole(QWidget *dialog, const char *jmeno, const QVariant &hodnota) {
    QObject *o = dialog->findChild<QObject *>(QString::fromLatin1(jmeno));
    ASSERT_NE(o, nullptr) << jmeno;
    if (auto *e = qobject_cast<QLineEdit *>(o)) e->setText(hodnota.toString());
    else if (auto *c = qobject_cast<QComboBox *>(o)) c->setCurrentIndex(hodnota.toInt());
    else if (auto *sl = qobject_cast<QSlider *>(o)) sl->setValue(hodnota.toInt());
    else if (auto *b = qobject_cast<QCheckBox *>(o))
        b->setCheckState(hodnota.toInt() == 2 ? Qt::Checked : hodnota.toInt() == 1 ? Qt::Unchecked : Qt::PartiallyChecked);
    else FAIL() << jmeno;
}

// Offsets of the changed bytes between two byte arrays of one size.
std::vector<qsizetype> ZmeneneBajty(const QByteArray &a, const QByteArray &b) {
    std::vector<qsizetype> v;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) v.push_back(i);
    return v;
}

} // namespace

TEST(DrevinyFiltrFormTest, HabitatPropertyAndUsePagesAgainstHandWrittenBytes) {
    const tLokalizace cestina(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    tZaznamDialogu dialogy;
    TDrevinyFiltrForm f;
    tDrevinaFiltr zaznam{};
    // Held values that no control can show: a use pair of 3, a light bit without a box.
    zaznam.Pou.p[3] = 0x03;
    zaznam.Nar.Svetlo = 0x80;

    f.Nastav(&zaznam, false, true);
    EXPECT_EQ(f.nNadm->text(), u"0"_s);  // woody pages show a zero
    const std::pair<const char *, QVariant> pole[] = {
        {"nNadm", 450},        {"nTepl", u"8,5"_s}, {"nMinTepl", u"-15"_s}, {"nSraz", 700},
        {"nVeg", 2},           {"nPrikryvka", 2},   {"nSvetlo1", 2},       {"nPuda4", 2},
        {"nStan0", 2},         {"nZiviny2", 2},     {"nVapnik", 3},        {"nRez", 1},
        {"nPH", u"6,5"_s},     {"vEmise", 4},       {"vLecivy", 1},        {"vJed", 2},
        {"vTrnitost", 2},      {"pSolit", 2},       {"pZP", 1},            {"pSkalky", 2},
        {"pBrehy", 2},         {"pRekultiv", 1},
    };
    for (const auto &[jmeno, hodnota] : pole) NastavPole(&f, jmeno, hodnota);
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    ASSERT_EQ(f.result(), ModalniVysledek::mrOk);

    // The habitat part starts at byte 170, the properties at 188, the uses at 204.
    QByteArray ocekavane(272, '\0');
    auto i16 = [&](int o, int16_t v) { std::memcpy(ocekavane.data() + o, &v, 2); };
    i16(170, 450);
    i16(172, 850);
    i16(174, -1500);
    i16(176, 700);
    ocekavane[178] = 2;           // VegSt
    ocekavane[179] = char(0x82);  // Svetlo: "Polostín" and the held bit
    ocekavane[180] = 2;           // ZimniPrikr
    ocekavane[181] = 1;           // Rez
    ocekavane[182] = 16;          // Puda
    ocekavane[183] = 1;           // Stanoviste
    ocekavane[184] = 4;           // Ziviny
    ocekavane[185] = 3;           // HodneCa
    i16(186, 650);
    ocekavane[188 + 0] = 4;       // OdEmise
    ocekavane[188 + 11] = 1;      // Lecivy
    ocekavane[188 + 13] = 2;      // Jedovatost
    ocekavane[188 + 15] = 2;      // Trnitost
    ocekavane[204 + 0] = 0x02 | 0x10;  // Solitérní yes, Stříhané živé ploty no
    ocekavane[204 + 2] = 0x02;         // Skalky
    ocekavane[204 + 3] = 0x03;         // the held pair
    ocekavane[204 + 4] = char(0x40);   // Rekultivace no
    ocekavane[204 + 5] = 0x08;         // Břehy, svahy
    const QByteArray vysledek(reinterpret_cast<const char *>(&zaznam), sizeof zaznam);
    const std::vector<qsizetype> jine = ZmeneneBajty(vysledek, ocekavane);
    EXPECT_TRUE(jine.empty()) << "first differing byte " << jine.front();

    // The perennial habitats land in their own booleans and leave the woody pages.
    f.Nastav(&zaznam, false, false);
    NastavPole(&f, "eStanFr2", 2);
    NastavPole(&f, "eStanW3", 2);
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_EQ(zaznam.TrvStan.Okruhy[3], 1);
    EXPECT_EQ(zaznam.TrvStan.Okruhy[16], 1);
    EXPECT_EQ(std::count(std::begin(zaznam.TrvStan.Okruhy), std::end(zaznam.TrvStan.Okruhy), 0), 15);
    EXPECT_EQ(zaznam.Nar.MinT, -1500);
    EXPECT_EQ(zaznam.Pou.p[3], 0x03);

    // A temperature that would wrap its field is refused and writes nothing.
    const tDrevinaFiltr pred = zaznam;
    f.Nastav(&zaznam, false, true);
    f.show();
    dialogy.zaznamy.clear();
    f.nMinTepl->setText(u"-400"_s);
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialogy.zaznamy.size(), 1u);
    EXPECT_EQ(std::memcmp(&pred, &zaznam, sizeof pred), 0);
    f.hide();
}

TEST_F(Dreviny1FormTest, HabitatPropertyAndUsePagesChangeOnlyTheirOwnBytes) {
    std::vector<tDrevina> rostliny = RostlinyProhlizece();
    // Held values no control shows survive an edit elsewhere and an untouched OK.
    rostliny[2].Pou.p[6] = 0xFF;
    rostliny[2].Vla.OdEmise = 9;
    rostliny[2].Nar.Stanoviste = 0x60;
    rostliny[2].Nar.RocniTOd = 750;
    rostliny[2].Nar.NadmDo = 1200;
    rostliny[5].TrvStan.Okruhy[0] = 2;
    Otevri(rostliny);
    const QByteArray puvodni = CtiSoubor(Soubor());

    for (int index : {2, 5}) {
        Edituj(index);
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        EXPECT_EQ(editor->result(), ModalniVysledek::mrCancel) << index;
        EXPECT_EQ(CtiSoubor(Soubor()), puvodni) << index;
    }

    struct tPripad {
        int index;
        const char *jmeno;
        QVariant hodnota;
        qsizetype posun;  // of the changed field in the record
        QByteArray bajty;  // its new bytes
    };
    const int16_t minT = -2550;
    const tPripad pripady[] = {
        {2, "nMinTepl", u"-25,5"_s, qsizetype(offsetof(tDrevina, Nar) + offsetof(tNaroky, MinT)),
         QByteArray(reinterpret_cast<const char *>(&minT), 2)},
        {2, "nNadmDo", u""_s, qsizetype(offsetof(tDrevina, Nar) + offsetof(tNaroky, NadmDo)), QByteArray(2, '\0')},
        {2, "nStan4", 2, qsizetype(offsetof(tDrevina, Nar) + offsetof(tNaroky, Stanoviste)), QByteArray(1, char(0x70))},
        {2, "nVegDo", 4, qsizetype(offsetof(tDrevina, Nar) + offsetof(tNaroky, VegStDo)), QByteArray(1, 4)},
        {2, "vTrnitost", 1, qsizetype(offsetof(tDrevina, Vla) + offsetof(tVlastnosti, Trnitost)), QByteArray(1, 1)},
        {2, "vKoreny", 3, qsizetype(offsetof(tDrevina, Vla) + offsetof(tVlastnosti, KorSystem)), QByteArray(1, 3)},
        {2, "pKosterni", 2, qsizetype(offsetof(tDrevina, Pou) + 2), QByteArray(1, char(0x80))},
        {5, "eStanW3", 2, qsizetype(offsetof(tDrevina, TrvStan) + 16), QByteArray(1, 1)},
        {5, "eTrvKombinovatBarvy", 2, qsizetype(offsetof(tDrevina, TrvCha) + offsetof(tCharaktTrvalky, KvetyKombinovatBarvy)),
         QByteArray(1, 1)},
        {5, "eTrvKvetyIntenzita", -25, qsizetype(offsetof(tDrevina, TrvCha) + offsetof(tCharaktTrvalky, KvetyIntenzita)),
         QByteArray(1, char(-25))},
    };
    for (const tPripad &p : pripady) {
        const QByteArray pred = CtiSoubor(Soubor());
        Edituj(p.index);
        NastavPole(editor.get(), p.jmeno, p.hodnota);
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        ASSERT_EQ(editor->result(), ModalniVysledek::mrOk) << p.jmeno;
        const QByteArray po = CtiSoubor(Soubor());
        const qsizetype zacatek = kHlavickaDb + p.index * kVelikostDreviny;
        const qsizetype zmenil = zacatek + qsizetype(offsetof(tDrevina, Zmenil));
        const qsizetype pole = zacatek + p.posun;
        EXPECT_EQ(po.mid(pole, p.bajty.size()), p.bajty) << p.jmeno;
        for (qsizetype i : ZmeneneBajty(pred, po))
            EXPECT_TRUE((i >= pole && i < pole + p.bajty.size()) || (i >= zmenil && i < zmenil + 4))
                << p.jmeno << " changed byte " << i - zacatek << " of its record";
    }
    // What no control shows is still as it was.
    const tDrevina *t = db->RStrom_P(2);
    EXPECT_EQ(t->Pou.p[6], 0xFF);
    EXPECT_EQ(t->Vla.OdEmise, 9);
    EXPECT_EQ(t->Nar.RocniTOd, 750);
    EXPECT_EQ(db->RStrom_P(5)->TrvStan.Okruhy[0], 2);
}

TEST_F(Dreviny1FormTest, SubEditorsChangeOnlyTheirPartOfTheRecord) {
    std::vector<tDrevina> rostliny = RostlinyProhlizece();
    rostliny[2].Cha.Koruna = tTvar{3, {10, 80, 60, 0, 0}, {0, 40, 100, 0, 0}};
    rostliny[2].Cha.Koruna0 = tTvar{2, {30, 50, 0, 0, 0}, {0, 100, 0, 0, 0}};
    for (int m = 0; m < 12; ++m) rostliny[2].Cha.kListy[m] = uint8_t(20 + m);
    rostliny[2].Tva.Letni3D = 7;
    Otevri(rostliny);
    struct tPripad {
        const char *plocha;
        std::function<void()> vDialogu;
        qsizetype posun;
        QByteArray bajty;
    };
    const tTvar mlada = rostliny[2].Cha.Koruna0;
    const tPripad pripady[] = {
        {"pxKoruna1",
         [] {
             NaDialogu<TDrevinyTvarForm>([](TDrevinyTvarForm *f) {
                 f->bKopirovat->click();
                 QTest::mouseClick(f->btnOk, Qt::LeftButton);
             });
         },
         qsizetype(offsetof(tDrevina, Cha) + offsetof(tCharakt, Koruna)),
         QByteArray(reinterpret_cast<const char *>(&mlada), sizeof mlada)},
        {"pxList",
         [] {
             NaDialogu<TDrevinyFrm2Form>([](TDrevinyFrm2Form *f) {
                 f->VybranaBarva = 99;
                 f->Klik(1, 6, Qt::LeftButton);
                 QTest::mouseClick(f->btnOk, Qt::LeftButton);
             });
         },
         qsizetype(offsetof(tDrevina, Cha) + offsetof(tCharakt, kListy) + 5), QByteArray(1, 99)},
        {"pxRust",
         [] {
             NaDialogu<TDrevinyRustForm>([](TDrevinyRustForm *f) {
                 f->bStandardni->click();
                 QTest::mouseClick(f->btnOk, Qt::LeftButton);
             });
         },
         qsizetype(offsetof(tDrevina, Cha) + offsetof(tCharakt, Rust)),
         QByteArray::fromHex("15293c4c586164646464")},
        {"imgNovaKresba",
         [] {
             NaDialogu<TNoveKresbyVyberForm>([](TNoveKresbyVyberForm *f) {
                 f->vyb_id = 2;
                 f->accept();
             });
         },
         qsizetype(offsetof(tDrevina, Tva) + offsetof(tDrevina_Tvary, NovyLetni3D)), QByteArray(1, 2)},
        {"pxTvar",
         [] {
             NaDialogu<TVzhledForm>([](TVzhledForm *f) {
                 f->vyb_id = 4;
                 f->accept();
             });
         },
         qsizetype(offsetof(tDrevina, Tva) + offsetof(tDrevina_Tvary, Letni3D)), QByteArray(1, 4)},
    };
    for (const tPripad &p : pripady) {
        const QByteArray pred = CtiSoubor(Soubor());
        Edituj(2);
        auto *plocha = editor->findChild<QWidget *>(QString::fromLatin1(p.plocha));
        ASSERT_NE(plocha, nullptr) << p.plocha;
        p.vDialogu();
        QTest::mouseClick(plocha, Qt::LeftButton);
        QTest::mouseClick(editor->btnOk, Qt::LeftButton);
        ASSERT_EQ(editor->result(), ModalniVysledek::mrOk) << p.plocha;
        const QByteArray po = CtiSoubor(Soubor());
        const qsizetype zacatek = kHlavickaDb + 2 * kVelikostDreviny;
        const qsizetype zmenil = zacatek + qsizetype(offsetof(tDrevina, Zmenil));
        const qsizetype pole = zacatek + p.posun;
        EXPECT_EQ(po.mid(pole, p.bajty.size()).toHex(), p.bajty.toHex()) << p.plocha;
        for (qsizetype i : ZmeneneBajty(pred, po))
            EXPECT_TRUE((i >= pole && i < pole + p.bajty.size()) || (i >= zmenil && i < zmenil + 4))
                << p.plocha << " changed byte " << i - zacatek << " of its record";
    }
    // Removing a drawing clears only its number.
    const QByteArray pred = CtiSoubor(Soubor());
    Edituj(2);
    editor->OdstranitKresbu(false);
    QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    const std::vector<qsizetype> zmeny = ZmeneneBajty(pred, CtiSoubor(Soubor()));
    const qsizetype zacatek = kHlavickaDb + 2 * kVelikostDreviny;
    const qsizetype kresba = zacatek + qsizetype(offsetof(tDrevina, Tva) + offsetof(tDrevina_Tvary, Letni3D));
    const qsizetype zmenil = zacatek + qsizetype(offsetof(tDrevina, Zmenil));
    ASSERT_FALSE(zmeny.empty());
    EXPECT_EQ(zmeny.back(), kresba);
    for (qsizetype i : zmeny) EXPECT_TRUE(i == kresba || (i >= zmenil && i < zmenil + 4)) << i - zacatek;
    EXPECT_EQ(db->RStrom_P(2)->Tva.Letni3D, 0);
    EXPECT_EQ(db->RStrom_P(2)->Tva.NovyLetni3D, 2);
}

TEST_F(Dreviny1FormTest, APerennialsOwnLookIsRemovedAfterTheQuestionOnly) {
    std::vector<tDrevina> rostliny = RostlinyProhlizece();
    rostliny[5].TrvKresba.IdKresby = 0x2A;
    Otevri(rostliny);
    const QByteArray pred = CtiSoubor(Soubor());

    // A woody plant has no own look to pick or remove.
    Edituj(2);
    EXPECT_FALSE(editor->bVybratVzhled->isEnabled());
    EXPECT_FALSE(editor->bOdstranitVzhled->isEnabled());
    editor->hide();

    Edituj(5);
    EXPECT_TRUE(editor->bVybratVzhled->isEnabled());
    ASSERT_TRUE(editor->bOdstranitVzhled->isEnabled());
    // The page names the look by its id, the hexadecimal digits in capitals.
    EXPECT_EQ(editor->lVzhled->text(), u"Vlastní vzhled 0000002A"_s);
    dialogy.odpovedi = {0};
    editor->bOdstranitVzhled->click();
    EXPECT_TRUE(editor->bOdstranitVzhled->isEnabled());
    dialogy.odpovedi = {1};
    editor->bOdstranitVzhled->click();
    EXPECT_EQ(dialogy.Texty(), QStringList(2, u"Opravdu chcete odstranit přiřazený vzhled pro 3D?"_s));
    EXPECT_FALSE(editor->bOdstranitVzhled->isEnabled());
    EXPECT_EQ(editor->lVzhled->text(), u"Bez vlastního vzhledu"_s);
    QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    ASSERT_EQ(editor->result(), ModalniVysledek::mrOk);
    EXPECT_EQ(db->RStrom_P(5)->TrvKresba.IdKresby, 0u);
    const qsizetype zacatek = kHlavickaDb + 5 * kVelikostDreviny;
    const qsizetype id = zacatek + qsizetype(offsetof(tDrevina, TrvKresba));
    const qsizetype zmenil = zacatek + qsizetype(offsetof(tDrevina, Zmenil));
    const std::vector<qsizetype> zmeny = ZmeneneBajty(pred, CtiSoubor(Soubor()));
    ASSERT_FALSE(zmeny.empty());
    for (qsizetype i : zmeny) EXPECT_TRUE((i >= id && i < id + 4) || (i >= zmenil && i < zmenil + 4)) << i - zacatek;
}

// The perennial's colour swatches keep "no colour" as the record does, as 0: an unset swatch
// opens the picker on "Bez barvy", "Bez barvy" chosen there stores 0 again, and the preview
// mixes only the colours that are set, combined or single.
TEST_F(Dreviny1FormTest, PerennialSwatchesKeepNoColourAsZero) {
    std::vector<tDrevina> rostliny = RostlinyProhlizece();
    tCharaktTrvalky &t = rostliny[5].TrvCha;
    t.BarvaOlisteni = 50;
    t.KvetyBarvy[0] = 30;
    t.KvetyKombinovatBarvy = 1;
    Otevri(rostliny);
    Edituj(5);
    ASSERT_EQ(editor->Stranky->currentWidget(), editor->pgTrvZakladni);
    EXPECT_TRUE(editor->eTrvBarva[1]->icon().isNull());
    EXPECT_TRUE(VyberBarvu(editor->eTrvBarva[1], 75));
    EXPECT_FALSE(editor->eTrvBarva[1]->icon().isNull());
    EXPECT_TRUE(VyberBarvu(editor->eTrvBarva[2], 120));
    EXPECT_FALSE(VyberBarvu(editor->eTrvBarva[2], -1));
    EXPECT_TRUE(editor->eTrvBarva[2]->icon().isNull());

    // The preview's pixels: only the foliage, its lighter shade and the flower colours set.
    const auto rgb = [](uint8_t index) { return QRgb(DrevinyDat::DejBarvuPaletyBgra(index) & 0xFFFFFFu); };
    const auto pixely = [&] {
        std::map<QRgb, int> pocty;
        const QImage obraz = editor->pxVse->grab().toImage();
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) ++pocty[obraz.pixel(x, y) & 0xFFFFFFu];
        return pocty;
    };
    struct tNahled {
        const char *nazev;
        std::vector<uint8_t> kvety;  // the flower colours the preview shows
    };
    const tNahled nahledy[] = {{"combined", {30, 75}}, {"single: the last swatch holds none, the first shows", {30}}};
    for (const tNahled &n : nahledy) {
        SCOPED_TRACE(n.nazev);
        if (&n != nahledy)
            QTest::mouseClick(editor->eTrvKombinovatBarvy, Qt::LeftButton, {},
                              QPoint(6, editor->eTrvKombinovatBarvy->height() / 2));
        std::set<QRgb> smi = {rgb(50), rgb(DrevinyDat::ZesvetliBarvu(50))};
        for (uint8_t k : n.kvety) smi.insert(rgb(k));
        ASSERT_EQ(smi.count(qRgb(255, 255, 255) & 0xFFFFFFu), 0u);
        const std::map<QRgb, int> pocty = pixely();
        for (const auto &[barva, pocet] : pocty)
            EXPECT_TRUE(smi.count(barva)) << std::hex << barva << std::dec << " in " << pocet << " pixels";
        for (uint8_t k : n.kvety) EXPECT_GT(pocty.count(rgb(k)), 0u) << int(k);
    }

    // The foliage swatch alike: "Bez barvy" stores 0.
    EXPECT_FALSE(VyberBarvu(editor->eTrvBarvaOlisteni, -1));
    EXPECT_TRUE(editor->eTrvBarvaOlisteni->icon().isNull());
    QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    ASSERT_EQ(editor->result(), ModalniVysledek::mrOk);
    tDrevina ulozeno;
    const QByteArray soubor = CtiSoubor(Soubor());
    ASSERT_GE(soubor.size(), kHlavickaDb + 6 * kVelikostDreviny);
    std::memcpy(&ulozeno, soubor.constData() + kHlavickaDb + 5 * kVelikostDreviny, sizeof ulozeno);
    EXPECT_EQ(std::vector<uint8_t>(std::begin(ulozeno.TrvCha.KvetyBarvy), std::end(ulozeno.TrvCha.KvetyBarvy)),
              (std::vector<uint8_t>{30, 75, 0, 0, 0}));
    EXPECT_EQ(ulozeno.TrvCha.BarvaOlisteni, 0);
    EXPECT_EQ(ulozeno.TrvCha.KvetyKombinovatBarvy, 0);
}

// The age up to which the young crown outline applies stands right under that outline's box,
// labelled "Do:", and what is typed there is that age.
TEST_F(Dreviny1FormTest, YoungOutlineAgeStandsUnderItsBox) {
    Otevri(RostlinyProhlizece());
    Edituj(2);
    ASSERT_EQ(editor->Stranky->currentWidget(), editor->pgZakladni);
    QLabel *popisek = nullptr;
    for (QLabel *l : editor->findChildren<QLabel *>())
        if (l->buddy() == editor->zMalyDo) popisek = l;
    ASSERT_NE(popisek, nullptr);
    EXPECT_EQ(popisek->text(), u"Do:"_s);
    const auto obdelnik = [this](QWidget *w) { return QRect(w->mapTo(editor.get(), QPoint()), w->size()); };
    const QRect obrys = obdelnik(editor->pxKoruna0), text = obdelnik(popisek), pole = obdelnik(editor->zMalyDo);
    for (const QRect &r : {text, pole}) {
        EXPECT_GT(r.top(), obrys.bottom());
        EXPECT_LT(r.top(), obrys.bottom() + 2 * pole.height());
        EXPECT_GE(r.left(), obrys.left());
        EXPECT_LE(r.right(), obrys.right());
    }
    EXPECT_GE(text.width(), popisek->fontMetrics().horizontalAdvance(popisek->text()));
    EXPECT_GE(pole.width(), editor->zMalyDo->fontMetrics().horizontalAdvance(u"99"_s));
    QTest::mouseClick(editor->zMalyDo, Qt::LeftButton);
    QTest::keyClick(editor->zMalyDo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor->zMalyDo, u"8"_s);
    QTest::mouseClick(editor->btnOk, Qt::LeftButton);
    ASSERT_EQ(editor->result(), ModalniVysledek::mrOk);
    EXPECT_EQ(db->RStrom_P(2)->Cha.KorunaZlom, 8);
}

// The photo marks follow every change of the own album between two openings, though the keys
// are not gathered anew while the album stays the same.
TEST(KliceFotekTest, PhotoMarksFollowTheAlbum) {
    tAlbumTestu alba;
    auto klice = [] {
        QSet<quint32> k;
        SeberKliceFotek(k);
        return k;
    };
    const quint32 lipa = tModelDatabanky::Klic(0, 3, 3), bohyska = tModelDatabanky::Klic(10, 3, 3);
    tFotka *a = alba.Pridej(u"a.jpg"_s, 3, 3);
    EXPECT_EQ(klice(), (QSet<quint32>{lipa}));
    EXPECT_EQ(klice(), (QSet<quint32>{lipa}));

    struct tPripad {
        const char *co;
        std::function<void()> zmena;
        QSet<quint32> ocekavane;
    };
    tFotka *b = nullptr;
    const tPripad pripady[] = {
        {"another link", [&] { b = alba.Pridej(u"b.jpg"_s, 4, 3); }, {lipa, tModelDatabanky::Klic(0, 4, 3)}},
        {"a number changed in place", [&] { b->fRostlinaCislo = 5; }, {lipa, tModelDatabanky::Klic(0, 5, 3)}},
        {"a group changed in place", [&] { static_cast<tFotkaVlastni *>(b)->RostlinaSkupina = 10; },
         {lipa, tModelDatabanky::Klic(10, 5, 3)}},
        {"a link removed", [&] { alba.album.DeleteItem(b); }, {lipa}},
        {"a link replaced by one of the same count",
         [&] {
             alba.album.DeleteItem(a);
             alba.Pridej(u"c.jpg"_s, 3, 3);
             static_cast<tFotkaVlastni *>(alba.album.Polozka(0))->RostlinaSkupina = 10;
         },
         {bohyska}},
    };
    for (const tPripad &p : pripady) {
        p.zmena();
        EXPECT_EQ(klice(), p.ocekavane) << p.co;
    }

    // Another album in its place.
    tFotkyVlastni jine{u"Vlastní fotografie"_s, QString(), u"Jine"_s};
    PripojeneFotky::FotkyVlastni = &jine;
    EXPECT_TRUE(klice().isEmpty());
}

// The marks go through the shared cell helpers: the note's mark in its slot of "Poznámky"
// for the plant that has a note (none where the photo's slot is), the kind's mark in "Typ".
TEST_F(DatabankaRostlinTest, CellMarksStandInTheirSlots) {
    Otevri(RostlinyProhlizece());
    VOkne([&] {
        const auto radek = [&](const QString &nazev) {
            for (int r = 0; r < okno->Model->rowCount(); ++r)
                for (int c = 0; c < okno->Model->columnCount(); ++c)
                    if (Bunka(r, c) == nazev) return r;
            return -1;
        };
        const int hosta = radek(u"Hosta sieboldiana"_s), tilia = radek(u"Tilia cordata"_s);
        ASSERT_GE(hosta, 0);
        ASSERT_GE(tilia, 0);
        okno->NastavAktRadek(tilia + 1);
        ASSERT_EQ(AktNazev(), u"Tilia cordata"_s);
        auto u = std::make_unique<tVlastniUdajORostline>(tVlastniUdajORostline::KlicRostliny(*db->RStrom_P(okno->AktTaxon())));
        u->Popis = u"poznámka"_s;
        poznamky.WriteItem(std::move(u));
        okno->NastavGrid(true);
        const int sPoznamkou = radek(u"Tilia cordata"_s);
        ASSERT_NE(okno->Model->Znacky(sPoznamkou) & 2, 0);
        okno->DrGrid->viewport()->repaint();
        const QImage obraz = okno->DrGrid->viewport()->grab().toImage();
        // Whether a colour stands in the 16-pixel square that the helper centres in the cell,
        // shifted by the slot's offset.
        const auto barvaVeCtverci = [&](int r, int sloupec, int posun, QRgb barva) {
            const QRect b = okno->DrGrid->visualRect(okno->Model->index(r, sloupec));
            const int x0 = posun + (b.left() + b.left() + b.width() - 16) / 2, y0 = (b.top() + b.top() + b.height() - 16) / 2;
            for (int y = y0; y < y0 + 16; ++y)
                for (int x = x0; x < x0 + 16; ++x)
                    if (obraz.valid(x, y) && (obraz.pixel(x, y) & 0xFFFFFF) == (barva & 0xFFFFFF)) return true;
            return false;
        };
        const QRgb poznamka = qRgb(255, 240, 150), fotka = qRgb(120, 160, 220);
        const QRgb strom = qRgb(50, 140, 50), kvet = qRgb(220, 60, 120);
        EXPECT_TRUE(barvaVeCtverci(sPoznamkou, 3, int(-0.5 * 19), poznamka));
        EXPECT_FALSE(barvaVeCtverci(sPoznamkou, 3, int(-1.5 * 19), fotka));
        EXPECT_FALSE(barvaVeCtverci(hosta, 3, int(-0.5 * 19), poznamka));
        EXPECT_TRUE(barvaVeCtverci(sPoznamkou, 6, 0, strom));
        EXPECT_FALSE(barvaVeCtverci(sPoznamkou, 6, 0, kvet));
        EXPECT_TRUE(barvaVeCtverci(hosta, 6, 0, kvet));
    });
}

TEST_F(DatabankaRostlinTest, ARebuildWithTheSameRowsAndMarksOnlyRepaints) {
    Otevri(RostlinyProhlizece());
    VOkne([&] {
        QSignalSpy reset(okno->Model, &QAbstractItemModel::modelReset);
        QSignalSpy zmena(okno->Model, &QAbstractItemModel::dataChanged);
        okno->NastavAktRadek(3);
        const QString nazev = AktNazev();
        okno->NastavGrid(true);
        EXPECT_EQ(reset.count(), 0);
        EXPECT_EQ(zmena.count(), 1);
        EXPECT_EQ(AktNazev(), nazev);

        // A new note changes the marks: the list is rebuilt and the row shows it.
        const int r = okno->AktRadek() - 1;
        auto u = std::make_unique<tVlastniUdajORostline>(tVlastniUdajORostline::KlicRostliny(*db->RStrom_P(okno->AktTaxon())));
        u->Popis = u"nová"_s;
        poznamky.WriteItem(std::move(u));
        okno->NastavGrid(true);
        EXPECT_EQ(reset.count(), 1);
        EXPECT_NE(okno->Model->Znacky(r) & 2, 0);

        // Hiding the perennials changes the rows.
        const int radku = okno->Model->rowCount();
        okno->eZobrTrvalky->click();
        EXPECT_EQ(reset.count(), 2);
        EXPECT_EQ(okno->Model->rowCount(), radku - 1);
    });
}

// The databank's windows as a user sees them on a 1280 x 800 screen: the browser, the record
// editor of a woody plant and of a perennial on every page, the filter dialog of both kinds on
// every page and the new-item dialog fit with their buttons, show every text whole and no
// stray "&".
TEST_F(DatabankaRostlinTest, EveryWindowFitsAndShowsItsTextsWhole) {
    Otevri(RostlinyProhlizece());
    QStringList chyby, videno;
    auto zkontroluj = [&](QWidget *okno, const QString &jmeno) {
        videno << jmeno;
        for (const QString &c : KontrolaOken::NevejdeSe(okno)) chyby << jmeno + u": "_s + c;
        for (const QString &c : KontrolaOken::ViditelneAmpersandy(okno)) chyby << jmeno + u": "_s + c;
        for (const QString &c : KontrolaOken::OrezaneTexty(okno)) chyby << jmeno + u": "_s + c;
    };
    // Every page of a tabbed window, each brought forward by a click on its tab.
    auto stranky = [&](QWidget *okno, QTabWidget *karty, const QString &jmeno) {
        for (int i = 0; i < karty->count(); ++i) {
            if (!karty->isTabVisible(i)) continue;  // a page of the other kind of plant
            QTest::mouseClick(karty->tabBar(), Qt::LeftButton, {}, karty->tabBar()->tabRect(i).center());
            zkontroluj(okno, jmeno + u" / "_s + karty->tabText(i));
        }
    };
    VOkne([&] {
        zkontroluj(okno.get(), u"Databanka rostlin"_s);
        for (const QString &hledat : {u"tilia"_s, u"hosta"_s}) {
            okno->eHledat->selectAll();
            QTest::keyClicks(okno->eHledat, hledat);
            tRidicEditoru ridic(1, [&](TDreviny1Form *e, int) {
                stranky(e, e->Stranky, e->windowTitle() + u" "_s + hledat);
                if (hledat == u"tilia"_s) {
                    // The small editors a click on the woody plant's drawings and swatches opens:
                    // each is looked at as it waits for the user, then cancelled.
                    QTimer hlidac;
                    hlidac.setInterval(5);
                    QObject::connect(&hlidac, &QTimer::timeout, [&] {
                        QWidget *m = QApplication::activeModalWidget();
                        if (!m || m == e || m->property("zkontrolovano").toBool()) return;
                        m->setProperty("zkontrolovano", true);
                        zkontroluj(m, m->windowTitle());
                        if (auto *d = qobject_cast<QDialog *>(m)) d->reject();
                    });
                    hlidac.start();
                    QTest::mouseClick(e->Stranky->tabBar(), Qt::LeftButton, {},
                                      e->Stranky->tabBar()->tabRect(e->Stranky->indexOf(e->pgZakladni)).center());
                    for (QWidget *kde : std::initializer_list<QWidget *>{e->pxKoruna0, e->pxKoruna1, e->pxRust, e->pxList, e->zKura})
                        QTest::mouseClick(kde, Qt::LeftButton, {}, kde->rect().center());
                }
                QTest::mouseClick(e->btnStorno, Qt::LeftButton);
            });
            ridic.Spust();
            QTest::mouseClick(okno->aUpravit, Qt::LeftButton);
        }
        for (QPushButton *nastavit : {okno->aFiltrDreviny, okno->aFiltrTrvalky}) {
            NaDialogu<TDrevinyFiltrForm>([&](TDrevinyFiltrForm *f) {
                stranky(f, f->Stranky, f->windowTitle() + u" "_s + nastavit->objectName());
                f->reject();
            });
            QTest::mouseClick(nastavit, Qt::LeftButton);
        }
        NaDialogu<TDrevinyVyberTypuPolozkyForm>([&](TDrevinyVyberTypuPolozkyForm *t) {
            zkontroluj(t, t->windowTitle());
            t->reject();
        });
        QTest::mouseClick(okno->aPridat, Qt::LeftButton);
    });
    // The browser, two editors and two filter dialogs of more than one page each, the type dialog.
    EXPECT_GE(videno.size(), 1 + 2 * 2 + 2 * 2 + 1) << videno.join(u'|').toStdString();
    EXPECT_EQ(videno.filter(u" tilia / "_s).size() > 1, true) << videno.join(u'|').toStdString();
    EXPECT_EQ(videno.filter(u" hosta / "_s).size() > 1, true) << videno.join(u'|').toStdString();
    EXPECT_EQ(videno.filter(u"aFiltrTrvalky"_s).size() > 1, true) << videno.join(u'|').toStdString();
    // The five small editors of the woody plant were opened and seen.
    EXPECT_GE(videno.size() - videno.filter(u" / "_s).size(), 1 + 5 + 1) << videno.join(u'|').toStdString();
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
}

// "O&brázky" of the program's databank window, clicked on a plant's row, opens the photo window
// of that plant; with no data row it is disabled.
TEST(DatabankaRostlinGlobalne, PicturesButtonOpensThePhotoWindowOfTheCurrentPlant) {
    const tLokalizace cestina{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    tSlozka slozka;
    tZaznamDialogu dialogy;
    ZapisSoubor(slozka.Soubor(u"Dreviny.dat"_s), Databanka(RostlinyProhlizece(), 6270, 0));
    DrevinyGlobalne::Otevri(slozka.Cesta(), slozka.Cesta());
    ASSERT_NE(DrevinyGlobalne::Databanka(), nullptr);
    {
        const tRegistrovano<tKrokRegistrace::DatabankaRostlin> registrace;
        TDbfDrevinyForm okno(nullptr, nullptr, nullptr);
        QString titulek;
        QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
            QTest::keyClicks(okno.eHledat, u"betula"_s);
            EXPECT_TRUE(okno.aObrazky->isEnabled());
            QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
                if (auto *f = qobject_cast<TListaFotografiiForm *>(QApplication::activeModalWidget())) {
                    titulek = f->windowTitle();
                    f->reject();
                }
            });
            QTest::mouseClick(okno.aObrazky, Qt::LeftButton);
            // No plant shown, no data row: nothing to show pictures of.
            for (QCheckBox *druh : {okno.eZobrDreviny, okno.eZobrTrvalky})  // on their boxes
                QTest::mouseClick(druh, Qt::LeftButton, {}, QPoint(6, druh->height() / 2));
            EXPECT_EQ(okno.AktTaxon(), -1);
            EXPECT_FALSE(okno.aObrazky->isEnabled());
            okno.done(ModalniVysledek::mrCancel);
        });
        okno.Prochazej();
        EXPECT_TRUE(titulek.contains(u"Betula pendula"_s)) << titulek.toStdString();
        EXPECT_TRUE(titulek.contains(u"bříza bělokorá"_s)) << titulek.toStdString();
    }
    DrevinyGlobalne::Zavri();
}

// A perennial renamed in the record editor: the plan's 3D views draw the drawing of its new
// scientific name, not the one the drawing cache remembered for the old name.
TEST_F(DatabankaRostlinTest, RenamedPerennialGetsTheDrawingOfItsNewName) {
    Otevri(RostlinyProhlizece());
    QTemporaryDir kresby;
    KresbyPomocne::Soubor(kresby.filePath(u"Hosta plantaginea.vd2"_s),
                          KresbyPomocne::Vd2(KresbyPomocne::Vd2Obrazek({{1, 0x00208020}}, {{0, {0, 0, 1, 0, 0, 1}}})));
    tVdf2Cache &cache = Vdf2Cache();
    const QString predtimSlozka = cache.Slozka();
    cache.Clear();
    cache.NastavSlozku(kresby.path());
    cache.NastavDatabanku(db.get());
    const int hosta = db->Najdi2(3, 6);
    ASSERT_GE(hosta, 0);
    EXPECT_EQ(cache.DejKresbu(hosta, nullptr), nullptr);  // no drawing of "Hosta sieboldiana"

    int vysledekEditoru = -1;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        QTest::keyClicks(okno->eHledat, u"hosta"_s);
        ASSERT_EQ(AktNazev(), u"Hosta sieboldiana"_s);
        NaDialogu<TDreviny1Form>([&](TDreviny1Form *e) {
            QTest::mouseClick(e->dLat, Qt::LeftButton);
            QTest::keyClick(e->dLat, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e->dLat, u"Hosta plantaginea"_s);
            QTest::mouseClick(e->btnOk, Qt::LeftButton);
            vysledekEditoru = e->result();
        });
        QTest::keyClick(okno->eHledat, Qt::Key_Return);
        okno->done(ModalniVysledek::mrOk);
    });
    okno->Prochazej();
    EXPECT_EQ(vysledekEditoru, ModalniVysledek::mrOk);
    EXPECT_EQ(DrevinyDat::DejLatinskyNazev(*db->RStrom_P(hosta)), u"Hosta plantaginea"_s);
    EXPECT_NE(cache.DejKresbu(hosta, nullptr), nullptr);

    cache.Clear();
    cache.NastavDatabanku(nullptr);
    cache.NastavSlozku(predtimSlozka);
}

// A copy of a perennial without a drawing of its own shows the source's drawing in 3D, also
// when the source's number carries the top bit (its drawing file is named without it).
TEST_F(DatabankaRostlinTest, CopiedPerennialShowsTheSourcesDrawing) {
    std::vector<tDrevina> v = RostlinyProhlizece();
    v[5].Cislo = 0x8006;
    Otevri(v);
    QTemporaryDir kresby;
    KresbyPomocne::Soubor(kresby.filePath(u"00030006.vd2"_s),
                          KresbyPomocne::Vd2(KresbyPomocne::Vd2Obrazek({{1, 0x00208020}}, {{0, {0, 0, 1, 0, 0, 1}}})));
    tVdf2Cache &cache = Vdf2Cache();
    const QString predtimSlozka = cache.Slozka();
    cache.Clear();
    cache.NastavSlozku(kresby.path());
    cache.NastavDatabanku(db.get());
    const int hosta = db->Najdi2(3, 0x8006);
    ASSERT_GE(hosta, 0);
    EXPECT_NE(cache.DejKresbu(hosta, nullptr), nullptr);

    VOkne([&] {
        QTest::keyClicks(okno->eHledat, u"hosta"_s);
        ASSERT_EQ(AktNazev(), u"Hosta sieboldiana"_s);
        NaDialogu<TDrevinyVyberTypuPolozkyForm>([](TDrevinyVyberTypuPolozkyForm *typ) {
            NaDialogu<TDreviny1Form>([](TDreviny1Form *e) {
                QTest::mouseClick(e->dLat, Qt::LeftButton);
                QTest::keyClick(e->dLat, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(e->dLat, u"Hosta kopie"_s);
                QTest::mouseClick(e->btnOk, Qt::LeftButton);
            });
            QTest::mouseClick(typ->aKopie, Qt::LeftButton);
        });
        QTest::mouseClick(okno->aPridat, Qt::LeftButton);
    });
    ASSERT_EQ(db->PocetPolozekCelkem(), 8);
    const int kopie = db->PocetPolozekCelkem() - 1;
    EXPECT_EQ(DrevinyDat::DejLatinskyNazev(*db->RStrom_P(kopie)), u"Hosta kopie"_s);
    EXPECT_NE(cache.DejKresbu(kopie, nullptr), nullptr);

    cache.Clear();
    cache.NastavDatabanku(nullptr);
    cache.NastavSlozku(predtimSlozka);
}

// A note typed in the record editor is in the notes file as soon as OK is pressed, not only when
// the program ends; a notes file that cannot be written says so once, keeps the note and the
// saved record, and the note reaches the file at the end.
TEST_F(DatabankaRostlinTest, NoteTypedInTheEditorIsOnDiskAtOnce) {
    const QString soubor = slozka.Soubor(tVlastniUdajeORostlinach::NazevSouboru());
    for (const bool zablokovano : {false, true}) {
        SCOPED_TRACE(zablokovano ? "blocked notes file" : "sound notes file");
        QFile::remove(soubor);
        dialogy.zaznamy.clear();
        poznamky.Nacti(soubor);
        // A folder where the safe replace puts its new file makes the write fail.
        if (zablokovano) ASSERT_TRUE(QDir().mkpath(soubor + u".~tmp/obsah"_s));
        Otevri(RostlinyProhlizece());
        const int hosta = db->Najdi2(3, 6);
        ASSERT_GE(hosta, 0);
        const tVlastniUdajORostline k = tVlastniUdajORostline::KlicRostliny(*db->RStrom_P(hosta));
        int vysledekEditoru = -1;
        QObject odpovedKola2;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola2, [&] {
            QTest::keyClicks(okno->eHledat, u"hosta"_s);
            NaDialogu<TDreviny1Form>([&](TDreviny1Form *e) {
                QTabBar *zalozky = e->Stranky->tabBar();
                QTest::mouseClick(zalozky, Qt::LeftButton, {},
                                  zalozky->tabRect(e->Stranky->indexOf(e->pgPoznamky)).center());
                QTest::mouseClick(e->ePopis->viewport(), Qt::LeftButton);
                QTest::keyClicks(e->ePopis, u"kvete v srpnu"_s);
                QTest::mouseClick(e->btnOk, Qt::LeftButton);
                vysledekEditoru = e->result();
            });
            QTest::keyClick(okno->eHledat, Qt::Key_Return);
            okno->done(ModalniVysledek::mrOk);
        });
        okno->Prochazej();
        EXPECT_EQ(vysledekEditoru, ModalniVysledek::mrOk);
        ASSERT_NE(poznamky.GetItem(k.Skupina, k.Cislo, k.Zadal), nullptr);
        EXPECT_EQ(poznamky.GetItem(k.Skupina, k.Cislo, k.Zadal)->Popis, u"kvete v srpnu"_s);
        if (zablokovano) {
            ASSERT_EQ(dialogy.zaznamy.size(), 1u);
            EXPECT_TRUE(dialogy.zaznamy[0].text.contains(u"uloží se znovu při jeho ukončení"_s))
                << dialogy.zaznamy[0].text.toStdString();
            EXPECT_FALSE(QFileInfo::exists(soubor));
            EXPECT_TRUE(poznamky.Zmeneno());
            // The program's end writes it once the way is free.
            ASSERT_TRUE(QDir(soubor + u".~tmp"_s).removeRecursively());
            poznamky.Zapis(soubor);
        } else {
            EXPECT_TRUE(dialogy.zaznamy.empty());
            EXPECT_FALSE(poznamky.Zmeneno());
        }
        tVlastniUdajeORostlinach naDisku;
        naDisku.Nacti(soubor);
        const tVlastniUdajORostline *u = naDisku.GetItem(k.Skupina, k.Cislo, k.Zadal);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->Popis, u"kvete v srpnu"_s);
    }
}

// A letter typed while the list, a check box, a button or the naming box has the focus starts a
// new search with it; the space bar still ticks a box.
TEST_F(DatabankaRostlinTest, LettersTypedOverAnyControlStartASearch) {
    Otevri(RostlinyProhlizece());
    VOkne([&] {
        okno->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(okno.get()));
        const struct {
            const char *co;
            QWidget *kde;
            Qt::Key klavesa;
            const char16_t *text, *rostlina;
        } pripady[] = {
            {"list", okno->DrGrid, Qt::Key_B, u"b", u"Betula pendula"},
            {"check box", okno->ePoznamky, Qt::Key_T, u"t", u"Tilia cordata"},
            {"button", okno->aFiltrDreviny, Qt::Key_H, u"h", u"Hosta sieboldiana"},
            {"naming box", okno->eNazvoslovi, Qt::Key_B, u"b", u"Betula pendula"},
        };
        for (const auto &c : pripady) {
            okno->eHledat->setText(u"acer"_s);
            c.kde->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), c.kde) << c.co;
            QTest::keyClick(c.kde, c.klavesa);
            EXPECT_EQ(okno->eHledat->text(), QString::fromUtf16(c.text)) << c.co;
            EXPECT_EQ(AktNazev(), QString::fromUtf16(c.rostlina)) << c.co;
            EXPECT_EQ(QApplication::focusWidget(), okno->eHledat) << c.co;
        }
        const bool poznamky = okno->ePoznamky->isChecked();
        okno->ePoznamky->setFocus();
        QTest::keyClick(okno->ePoznamky, Qt::Key_Space);
        EXPECT_NE(okno->ePoznamky->isChecked(), poznamky);
        EXPECT_EQ(okno->eHledat->text(), u"b"_s);
    });
}

// The "Poznámky" column shows the 3D mark of a plant that has a tree model of its own; a plant
// without one has an empty slot there.
TEST_F(DatabankaRostlinTest, TreeModelMarkInTheNotesColumn) {
    tSlozka modely;
    tModelStromuDefinice def;
    def.SetAtraktoryPocet(300);
    // "Tilia cordata" is plant 3 of author 3.
    def.UlozDoSouboru(modely.Soubor(tModelStromuDefinice::NazevSouboruSModelem(3, 3)));
    tModelyStromuDefiniceCache &cache = ModelyStromu::DefiniceCache();
    const QStringList puvodni = cache.Slozky;
    cache.Vyprazdni();
    cache.Slozky = {modely.Cesta()};
    Otevri(RostlinyProhlizece());
    VOkne([&] {
        okno->resize(1100, 500);
        // The cell of a row that is not the current one (the current row is highlighted).
        const auto bunka = [&](const QString &hledat) {
            okno->eHledat->clear();
            QTest::keyClicks(okno->eHledat, hledat);
            const QModelIndex i = okno->Model->index(okno->AktRadek() - 1, 3);
            okno->eHledat->clear();
            QTest::keyClicks(okno->eHledat, u"hosta"_s);
            okno->DrGrid->scrollTo(i);
            const QImage o = okno->DrGrid->viewport()->grab().toImage();
            return o.copy(okno->DrGrid->visualRect(i));
        };
        // The cube's faces are blue; nothing else in the column is.
        const auto modrych = [](const QImage &o) {
            int n = 0;
            for (int y = 0; y < o.height(); ++y)
                for (int x = 0; x < o.width(); ++x) {
                    const QColor c = o.pixelColor(x, y);
                    n += c.blue() > 150 && c.blue() > c.red() + 60 && c.blue() > c.green() + 30;
                }
            return n;
        };
        const QImage lipa = bunka(u"tilia"_s), briza = bunka(u"betula"_s);
        EXPECT_EQ(AktNazev(), u"Hosta sieboldiana"_s);
        EXPECT_GT(modrych(lipa), 20);
        EXPECT_EQ(modrych(briza), 0);
    });
    cache.Vyprazdni();
    cache.Slozky = puvodni;
}

// A click on a photo of the strip opens the photo window at that photo, not at the first.
TEST_F(DatabankaRostlinTest, PhotoClickedInTheStripOpensAtThatPhoto) {
    Otevri(RostlinyProhlizece());
    tAlbumTestu alba;
    ZapisSoubor(slozka.Soubor(u"a.png"_s), PngObrazek(120, 90));
    ZapisSoubor(slozka.Soubor(u"b.png"_s), PngObrazek(90, 120));
    alba.Pridej(slozka.Soubor(u"a.png"_s), 3, 3);
    tFotka *druha = alba.Pridej(slozka.Soubor(u"b.png"_s), 3, 3, 2);
    const auto puvodni = TDbfDrevinyForm::UkazObrazky();
    int rostlina = -1;
    tFotka *otevrena = nullptr;
    TDbfDrevinyForm::UkazObrazky() = [&](int r, tFotka *f) {
        rostlina = r;
        otevrena = f;
    };
    okno->eFoto->setChecked(true);
    VOkne([&] {
        okno->resize(900, 600);
        QTest::keyClicks(okno->eHledat, u"tilia"_s);
        ASSERT_TRUE(Cekej([&] { return okno->frFotky->PocetNahledu() == 2; }));
        int i = 0;
        while (i < 2 && okno->frFotky->FotkaNahledu(i) != druha) ++i;
        ASSERT_LT(i, 2);
        QLabel *n = okno->frFotky->Nahled(i);
        QTest::mouseClick(n, Qt::LeftButton, {}, n->rect().center());
        EXPECT_EQ(rostlina, okno->AktTaxon());
        EXPECT_EQ(otevrena, druha);
    });
    TDbfDrevinyForm::UkazObrazky() = puvodni;
}

// Leaving the height, width or age field of the record editor takes the value at once: the
// field is written in its normal form and the working record (which the growth curve's box
// draws) has the new value before any sub-editor is opened.
TEST_F(DatabankaRostlinTest, LeavingASizeFieldTakesItsValue) {
    tZaznamDialogu dialogy;
    Otevri(RostlinyProhlizece());
    bool hotovo = false;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&] {
        QTest::keyClicks(okno->eHledat, u"tilia co"_s);
        NaDialogu<TDreviny1Form>([&](TDreviny1Form *e) {
            const struct {
                QLineEdit *pole;
                QString napsano, normalne;
                int16_t tCharakt::*hodnota;
                int16_t ocekavano;
            } pripady[] = {
                {e->zVyska, u"12,50"_s, u"12,5"_s, &tCharakt::Vyska, 1250},
                {e->zSirka, u"7,0"_s, u"7"_s, &tCharakt::Sirka, 700},
                {e->zVek, u"035"_s, u"35"_s, &tCharakt::Vek, 35},
            };
            e->activateWindow();
            EXPECT_TRUE(Cekani::Aktivni(e));
            for (const auto &c : pripady) {
                SCOPED_TRACE(c.napsano.toStdString());
                QTest::mouseClick(c.pole, Qt::LeftButton);
                QTest::keyClick(c.pole, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(c.pole, Qt::Key_Delete);
                QTest::keyClicks(c.pole, c.napsano);
                QTest::keyClick(c.pole, Qt::Key_Tab);
                EXPECT_EQ(c.pole->text(), c.normalne);
                EXPECT_EQ(e->Pracovni().Cha.*c.hodnota, c.ocekavano);
            }
            hotovo = true;
            e->done(QDialog::Rejected);
        });
        QTest::keyClick(okno->eHledat, Qt::Key_Return);
        okno->done(ModalniVysledek::mrOk);
    });
    okno->Prochazej();
    EXPECT_TRUE(hotovo);
    EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'|').toStdString();
}
