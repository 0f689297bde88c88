// The layout list window driven as a user drives it: typing a search, the keys, the popup
// menu, and what the grid draws (search matches, highlight swatches), offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QMimeData>
#include <QClipboard>
#include <QBuffer>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <cmath>
#include <functional>

#include "common/ZaznamDialogu.h"
#include "project/prikazy/SchrankaPrvku.h"
#include "core/Stream.h"
#include "canvas/textury/VlastniTextury.h"
#include "canvas/textury/TexturyDat.h"
#include "core/Barva.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniForm.h"
#include "printing/ui/RozvrzeniTiskuForm.h"
#include "project/Projekt.h"
#include "common/Cekani.h"
#include "common/Uzivatel.h"
#include "common/ZaPripadu.h"

namespace {

class SeznamRozvrzeni : public ::testing::Test {
protected:
    tProjekt pr;
    tZaznamDialogu dialogy;
    std::vector<const tRozvrzeniTisku *> otevrene;
    std::vector<tRozvrzeniTisku *> rozvrzeni;  // in the project's order
    decltype(TRozvrzeniForm::OtevritOkno) puvodni;

    void SetUp() override {
        puvodni = TRozvrzeniForm::OtevritOkno;
        TRozvrzeniForm::OtevritOkno = [this](tProjekt *, tRozvrzeniTisku *r) { otevrene.push_back(r); };
    }
    void TearDown() override { TRozvrzeniForm::OtevritOkno = puvodni; }

    tRozvrzeniTisku *Pridej(const QString &nazev) {
        auto *r = new tRozvrzeniTisku(&pr);
        r->Nazev = nazev;
        r->Poradi = pr.Rozvrzeni.Count();
        r->Sirka = Currency::ZDouble(297);
        r->Vyska = Currency::ZDouble(210);
        r->SetIdPrvku(pr.Rozvrzeni.DejVolneIdPrvku());
        pr.Rozvrzeni.Add(r);
        rozvrzeni.push_back(r);
        return r;
    }
    // Five layouts; the ones holding "plan" once their accents are gone are rows 0, 2 and 4.
    void Pet() {
        for (const char *n : {"Plán zahrady", "Řez A", "Půdorys - PLAN B", "Detail", "Osazovací plán"})
            Pridej(QString::fromUtf8(n));
    }
    // The form shown and active, as keys and shortcuts reach only an active window.
    static void Ukaz(TRozvrzeniForm &f) {
        f.show();
        f.activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(&f));
    }
};

// Types over the search text as the user does: select it all, then key by key (a letter
// outside ASCII as the key event of its own character).
void Napis(QLineEdit *e, const QString &text) {
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    for (const QChar ch : text) {
        if (ch.unicode() < 128) QTest::keyClick(e, char(ch.unicode()));
        else QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Pixels of exactly this colour inside the rectangle of an image.
int Pixelu(const QImage &obr, const QRect &r, QColor barva) {
    int n = 0;
    for (int y = std::max(0, r.top()); y <= std::min(obr.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(obr.width() - 1, r.right()); ++x)
            n += QColor(obr.pixel(x, y)) == barva;
    return n;
}

TEST_F(SeznamRozvrzeni, SearchIgnoresAccentsAndCaseAndStepsWithoutWrapping) {
    Pet();
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    EXPECT_FALSE(f.aNajitNasledujici->isEnabled());
    f.grRozvrzeni->setCurrentCell(3, 1);
    QTest::keyClicks(f.eHledanyNazevRozvrzeni, QStringLiteral("plan"));
    EXPECT_EQ(f.grRozvrzeni->currentRow(), 0);  // from the top, not from the current row
    EXPECT_TRUE(f.aNajitNasledujici->isEnabled());
    struct tKrok {
        QAction *akce;
        int radek;
    } kroky[] = {{f.aNajitNasledujici, 2}, {f.aNajitNasledujici, 4}, {f.aNajitNasledujici, 4},
                 {f.aNajitPredchozi, 2},   {f.aNajitPredchozi, 0},   {f.aNajitPredchozi, 0}};
    for (const auto &k : kroky) {
        // The search bar's button of the action, clicked with the pointer.
        QToolButton *tlacitko = nullptr;
        for (QToolButton *t : f.findChildren<QToolButton *>())
            if (t->defaultAction() == k.akce) tlacitko = t;
        ASSERT_NE(tlacitko, nullptr) << k.akce->text().toStdString();
        ASSERT_TRUE(tlacitko->isVisible()) << k.akce->text().toStdString();
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        EXPECT_EQ(f.grRozvrzeni->currentRow(), k.radek) << k.akce->text().toStdString();
    }
    // Typed with its accent and in capitals it finds the same layouts.
    struct tPripad {
        const char *text;
        int radek;
    } pripady[] = {{"ŘEZ", 1}, {"plán z", 0}, {"rys - p", 2}, {"qq nic", 2}};  // no match from the first key: the row stays
    f.grRozvrzeni->setCurrentCell(2, 1);
    for (const auto &p : pripady) {
        Napis(f.eHledanyNazevRozvrzeni, QString::fromUtf8(p.text));
        EXPECT_EQ(f.grRozvrzeni->currentRow(), p.radek) << p.text;
    }
    QTest::keyClick(f.eHledanyNazevRozvrzeni, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.eHledanyNazevRozvrzeni, Qt::Key_Backspace);
    EXPECT_FALSE(f.aNajitPredchozi->isEnabled());
    EXPECT_TRUE(f.HledanyNazevRozvrzeni.isEmpty());
}

TEST_F(SeznamRozvrzeni, SearchMatchIsDrawnBlackOnYellowOnlyWhereItIs) {
    Pet();
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    const QColor zluta(Qt::yellow);
    auto bunka = [&](int radek, int sloupec) { return f.grRozvrzeni->visualItemRect(f.grRozvrzeni->item(radek, sloupec)); };
    QImage obr = f.grRozvrzeni->viewport()->grab().toImage();
    EXPECT_EQ(Pixelu(obr, obr.rect(), zluta), 0);

    Napis(f.eHledanyNazevRozvrzeni, QStringLiteral("plan"));
    obr = f.grRozvrzeni->viewport()->grab().toImage();
    for (int radek : {0, 2, 4}) EXPECT_GT(Pixelu(obr, bunka(radek, 1), zluta), 20) << radek;
    for (int radek : {1, 3}) EXPECT_EQ(Pixelu(obr, bunka(radek, 1), zluta), 0) << radek;
    // Only the match: the cell's start ("Půdorys - ") stays unmarked in row 2.
    const QRect r2 = bunka(2, 1);
    EXPECT_EQ(Pixelu(obr, QRect(r2.left(), r2.top(), r2.width() / 8, r2.height()), zluta), 0);

    // Sizes and the header are searched as well.
    Napis(f.eHledanyNazevRozvrzeni, QStringLiteral("297"));
    obr = f.grRozvrzeni->viewport()->grab().toImage();
    EXPECT_GT(Pixelu(obr, bunka(3, 2), zluta), 10);
    EXPECT_EQ(Pixelu(obr, bunka(3, 3), zluta), 0);
    Napis(f.eHledanyNazevRozvrzeni, QStringLiteral("nazev"));
    const QImage zahlavi = f.grRozvrzeni->horizontalHeader()->grab().toImage();
    const QHeaderView *h = f.grRozvrzeni->horizontalHeader();
    EXPECT_GT(Pixelu(zahlavi, QRect(h->sectionViewportPosition(1), 0, h->sectionSize(1), h->height()), zluta), 10);
    EXPECT_EQ(Pixelu(zahlavi, QRect(h->sectionViewportPosition(2), 0, h->sectionSize(2), h->height()), zluta), 0);
}

TEST_F(SeznamRozvrzeni, HighlightSwatchShowsThePaletteColourBeforeTheName) {
    Pet();
    rozvrzeni[1]->BarevneOdliseni = 157;  // green
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    f.grRozvrzeni->setCurrentCell(0, 0);
    const QImage obr = f.grRozvrzeni->viewport()->grab().toImage();
    const TColor c = Barva::Paleta[157];
    const QColor zelena(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c));
    const QRect r1 = f.grRozvrzeni->visualItemRect(f.grRozvrzeni->item(1, 1));
    const QRect r3 = f.grRozvrzeni->visualItemRect(f.grRozvrzeni->item(3, 1));
    const int h = r1.height();
    // A square inset by a sixth of the row on each side, at the start of the name cell.
    EXPECT_EQ(QColor(obr.pixel(r1.left() + h / 2, r1.center().y())), zelena);
    EXPECT_NE(QColor(obr.pixel(r1.left() + h / 12, r1.center().y())), zelena);
    EXPECT_NE(QColor(obr.pixel(r1.left() + h + 2, r1.center().y())), zelena);
    EXPECT_EQ(Pixelu(obr, r3, zelena), 0);
    // With no highlighted layout left the swatch goes.
    f.grRozvrzeni->setCurrentCell(1, 1);
    f.NastavZvyrazneni(255);
    EXPECT_FALSE(f.MaZvyrazneni());
    const QImage bez = f.grRozvrzeni->viewport()->grab().toImage();
    EXPECT_EQ(Pixelu(bez, r1, zelena), 0);
}

// A highlight chosen by its key shows on the screen at once: the chosen row gets its swatch
// and every other row moves its name aside for the swatch column, as a full repaint draws
// them. (What the screen shows is read from the window's own picture, not painted anew.)
TEST_F(SeznamRozvrzeni, AHighlightChosenByKeyRepaintsEveryRowOnTheScreen) {
    Pet();
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    f.grRozvrzeni->setCurrentCell(1, 1);
    QTest::mouseClick(f.grRozvrzeni->viewport(), Qt::LeftButton, {},
                      f.grRozvrzeni->visualItemRect(f.grRozvrzeni->item(1, 1)).center());
    const auto naObrazovce = [&] {
        const QImage okno = f.screen()->grabWindow(f.winId()).toImage();
        const QWidget *v = f.grRozvrzeni->viewport();
        return okno.copy(QRect(v->mapTo(&f, QPoint(0, 0)), v->size())).convertToFormat(QImage::Format_RGB32);
    };
    const auto celePrekresleno = [&] {
        return f.grRozvrzeni->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The screen shows the list as painted (once nothing is pending).
    const auto jakoPrekresleno = [&] { return naObrazovce() == celePrekresleno(); };
    EXPECT_TRUE(Cekani::Dockej(jakoPrekresleno));
    struct tKlavesa {
        Qt::Key klavesa;
        int barva;
    };
    for (const tKlavesa &k : {tKlavesa{Qt::Key_4, 157}, tKlavesa{Qt::Key_1, 210}, tKlavesa{Qt::Key_0, 255}}) {
        SCOPED_TRACE(k.barva);
        QTest::keyClick(f.grRozvrzeni, k.klavesa, Qt::ControlModifier);
        ASSERT_EQ(rozvrzeni[1]->BarevneOdliseni, k.barva);
        EXPECT_TRUE(Cekani::Dockej(jakoPrekresleno));
    }
}

TEST_F(SeznamRozvrzeni, KeysMarkSearchAndOpen) {
    Pet();
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    f.grRozvrzeni->setFocus();
    f.grRozvrzeni->setCurrentCell(1, 1);
    const tRozvrzeniTisku *rez = f.Aktualni();
    // Space on the grid marks and unmarks; in the search edit it is just a space.
    QTest::keyClick(f.grRozvrzeni, Qt::Key_Space);
    EXPECT_TRUE(rez->Oznaceno);
    EXPECT_TRUE(f.aExportovatOznaceneJednoPdf->isEnabled());
    QTest::keyClick(f.grRozvrzeni, Qt::Key_Space);
    EXPECT_FALSE(rez->Oznaceno);
    // F4 selects the whole search text and gives it the focus.
    Napis(f.eHledanyNazevRozvrzeni, QStringLiteral("řez"));
    f.grRozvrzeni->setFocus();
    QTest::keyClick(f.grRozvrzeni, Qt::Key_F4);
    EXPECT_TRUE(f.eHledanyNazevRozvrzeni->hasFocus());
    EXPECT_EQ(f.eHledanyNazevRozvrzeni->selectedText(), QStringLiteral("řez"));
    QTest::keyClicks(f.eHledanyNazevRozvrzeni, QStringLiteral("det "));
    EXPECT_EQ(f.eHledanyNazevRozvrzeni->text(), QStringLiteral("det "));
    EXPECT_FALSE(rozvrzeni[3]->Oznaceno);
    EXPECT_EQ(f.grRozvrzeni->currentRow(), 3);
    // Enter in the search edit only goes back to the grid.
    QTest::keyClick(f.eHledanyNazevRozvrzeni, Qt::Key_Return);
    EXPECT_TRUE(f.grRozvrzeni->hasFocus());
    EXPECT_TRUE(otevrene.empty());
    EXPECT_TRUE(f.isVisible());
    // Enter on the grid opens the current layout and closes the list with OK.
    QTest::keyClick(f.grRozvrzeni, Qt::Key_Return);
    ASSERT_EQ(otevrene.size(), 1u);
    EXPECT_EQ(otevrene[0]->Nazev, QStringLiteral("Detail"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
}

TEST_F(SeznamRozvrzeni, EnterEscapeAndCtrlEnterByMode) {
    Pet();
    struct tPripad {
        bool vybira;
        Qt::Key klavesa;
        Qt::KeyboardModifiers modifikatory;
        int vysledek;        // the modal result, or -1 while the list stays open
        int vyb;             // the chosen layout's index in choose mode
        size_t otevreno;     // layouts opened in a window
        bool parametry;      // the layout dialog was shown
    } pripady[] = {
        {false, Qt::Key_Return, Qt::NoModifier, ModalniVysledek::mrOk, -1, 1, false},
        {false, Qt::Key_Enter, Qt::KeypadModifier, ModalniVysledek::mrOk, -1, 1, false},
        {true, Qt::Key_Return, Qt::NoModifier, ModalniVysledek::mrOk, 2, 0, false},
        {false, Qt::Key_Escape, Qt::NoModifier, ModalniVysledek::mrCancel, -1, 0, false},
        {true, Qt::Key_Escape, Qt::NoModifier, ModalniVysledek::mrCancel, -1, 0, false},
        {false, Qt::Key_Return, Qt::ControlModifier, -1, -1, 0, true},
        {false, Qt::Key_Return, Qt::AltModifier, -1, -1, 0, true},
        // The keypad's Enter alike.
        {false, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, -1, -1, 0, true},
        {false, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier, -1, -1, 0, true},
        // Choose mode does not edit: Ctrl+Enter does nothing.
        {true, Qt::Key_Return, Qt::ControlModifier, -1, -1, 0, false},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.vybira << " key " << p.klavesa << " mod " << int(p.modifikatory));
        otevrene.clear();
        TRozvrzeniForm f;
        f.Nastav(&pr, p.vybira);
        Ukaz(f);
        f.grRozvrzeni->setFocus();
        f.grRozvrzeni->setCurrentCell(2, 1);
        bool parametry = false;
        // The layout dialog is modal: note it and close it as a user would.
        QObject odpovedKola;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola, [&] {
            if (auto *d = qobject_cast<TRozvrzeniTiskuForm *>(QApplication::activeModalWidget())) {
                parametry = true;
                d->reject();
            }
        });
        QTest::keyClick(f.grRozvrzeni, p.klavesa, p.modifikatory);
        Cekani::Obehni();
        EXPECT_EQ(parametry, p.parametry);
        EXPECT_EQ(f.isVisible(), p.vysledek < 0);
        if (p.vysledek >= 0) EXPECT_EQ(f.result(), p.vysledek);
        EXPECT_EQ(f.vyb_Rozvrzeni, p.vyb);
        EXPECT_EQ(otevrene.size(), p.otevreno);
    }
}

TEST_F(SeznamRozvrzeni, EmptyListShowsOneEmptyRowAndEnterDoesNothing) {
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    EXPECT_EQ(f.grRozvrzeni->rowCount(), 1);
    EXPECT_EQ(f.Aktualni(), nullptr);
    for (QAction *a : {f.aKopie, f.aUpravit, f.aOdstranit, f.aOtevrit, f.aTisk, f.aNahled, f.aExportovatPdf,
                       f.aSchrankaKopirovat, f.aPosunoutNahoru, f.aPosunoutDolu, f.aBarvy[0]})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(f.aNove->isEnabled());
    f.grRozvrzeni->setFocus();
    QTest::keyClick(f.grRozvrzeni, Qt::Key_Return);
    QTest::keyClick(f.grRozvrzeni, Qt::Key_Space);
    QTest::mouseClick(f.grRozvrzeni->viewport(), Qt::LeftButton, {},
                      f.grRozvrzeni->visualRect(f.grRozvrzeni->model()->index(0, 0)).center());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(otevrene.empty());
    EXPECT_EQ(pr.Rozvrzeni.Count(), 0);
}

TEST_F(SeznamRozvrzeni, PopupMenuActsOnTheRowClicked) {
    Pet();
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    QStringList texty;
    for (QAction *a : f.pmRozvrzeni->actions())
        if (!a->isSeparator()) texty << a->text();
    EXPECT_EQ(texty, (QStringList{"&Nové...", "&Kopie...", "&Parametry...", "O&dstranit", "Kop&írovat", "&Vložit",
                                  "&Otevřít", "&Tisk...", "Ná&hled...", "E&xportovat do PDF...",
                                  "Vybraná do &jednoho PDF...", "Vybraná do &samostatných PDF...",
                                  "&Exportovat obrázek...", "Zvýraznění - &žádné", "Zvýraznění - &červená",
                                  "Zvýraznění - or&anžová", "Zvýraznění - ž&lutá", "Zvýraznění - &zelená",
                                  "Zvýraznění - &modrá", "Zvýraznění - &fialová", "Zvýraznění - &šedá",
                                  "Pos&unout nahoru", "Posunout dol&ů", "Seřad&it od A do Z"}));
    const QPoint bod = f.grRozvrzeni->visualItemRect(f.grRozvrzeni->item(3, 1)).center();
    emit f.grRozvrzeni->customContextMenuRequested(bod);
    EXPECT_TRUE(f.pmRozvrzeni->isVisible());
    EXPECT_EQ(f.grRozvrzeni->currentRow(), 3);
    // A highlight chosen from the menu lands on that row's layout.
    const QRect polozka = f.pmRozvrzeni->actionGeometry(f.aBarvy[2]);
    ASSERT_FALSE(polozka.isEmpty());
    QTest::mouseClick(f.pmRozvrzeni, Qt::LeftButton, {}, polozka.center());
    EXPECT_FALSE(f.pmRozvrzeni->isVisible());
    EXPECT_EQ(rozvrzeni[3]->BarevneOdliseni, 214);
    EXPECT_TRUE(pr.Zmeneno());
    // The letter of an item, typed into the open menu, runs it on the row clicked.
    const struct {
        char klavesa;
        int radek;
        uint8_t barva;
    } pismena[] = {{'m', 1, 153}, {'f', 2, 183}, {'a', 0, 214}};
    for (const auto &c : pismena) {
        SCOPED_TRACE(c.klavesa);
        emit f.grRozvrzeni->customContextMenuRequested(f.grRozvrzeni->visualItemRect(f.grRozvrzeni->item(c.radek, 1)).center());
        ASSERT_TRUE(f.pmRozvrzeni->isVisible());
        QTest::keyClick(f.pmRozvrzeni, c.klavesa);
        EXPECT_FALSE(f.pmRozvrzeni->isVisible());
        EXPECT_EQ(rozvrzeni[c.radek]->BarevneOdliseni, c.barva);
    }
}

TEST_F(SeznamRozvrzeni, PrintKeysAndMoveKeys) {
    Pet();
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    f.grRozvrzeni->setFocus();
    // Both print keys reach the print command, which refuses a layout without items.
    const QString prazdne = QStringLiteral("Rozvržení tisku je prázdné - není co tisknout.\r\rPřidejte prosím nejprve "
                                           "jednotlivé oblasti tisku příkazem Rozvržení tisku, Přidat oblast tisku.");
    QTest::keyClick(f.grRozvrzeni, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(f.grRozvrzeni, Qt::Key_F9);
    EXPECT_EQ(dialogy.Texty(), (QStringList{prazdne, prazdne}));
    // Ctrl+Down moves the layout and renumbers every layout by its row.
    f.grRozvrzeni->setCurrentCell(0, 1);
    QTest::keyClick(f.grRozvrzeni, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(f.SeznamRozvrzeni2[1]->Nazev, QStringLiteral("Plán zahrady"));
    EXPECT_EQ(f.grRozvrzeni->currentRow(), 1);
    QTest::keyClick(f.grRozvrzeni, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(f.SeznamRozvrzeni2[0]->Nazev, QStringLiteral("Plán zahrady"));
    for (size_t i = 0; i < f.SeznamRozvrzeni2.size(); ++i) EXPECT_EQ(f.SeznamRozvrzeni2[i]->Poradi, int32_t(i));
}

// A row the user unmarked (Ctrl+click, Ctrl+Space) leaves no layout marked: the commands that
// act on a layout are greyed, and neither their keys, their buttons nor the grid's menu delete,
// edit, copy, open, move or tick the layout the user let go.
TEST_F(SeznamRozvrzeni, CommandsActOnNoLayoutWhenTheUserUnmarkedTheRow) {
    Pet();
    struct tVratNove {
        decltype(TRozvrzeniForm::NoveOkno) puvodni = TRozvrzeniForm::NoveOkno;
        ~tVratNove() { TRozvrzeniForm::NoveOkno = puvodni; }
    } vratNove;
    int novych = 0;
    TRozvrzeniForm::NoveOkno = [&](tProjekt *, tRozvrzeniTisku *) { return ++novych, false; };
    const auto tlacitko = [](TRozvrzeniForm &f, QAction *a) -> QToolButton * {
        for (QToolButton *t : f.findChildren<QToolButton *>())
            if (t->defaultAction() == a) return t;
        return nullptr;
    };
    // The item of the grid's menu, which the user opens by the right button below the rows.
    const auto vNabidce = [](QAction *a) {
        return [a](TRozvrzeniForm &f) {
            QTableWidget *g = f.grRozvrzeni;
            const QRect posledni = g->visualItemRect(g->item(g->rowCount() - 1, 1));
            Uzivatel::PravyKlikPodRadky(g->viewport(), posledni);
            ASSERT_TRUE(Cekani::Dockej([&] { return f.pmRozvrzeni->isVisible(); }));
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString() << " is not greyed in the menu";
            QTest::mouseClick(f.pmRozvrzeni, Qt::LeftButton, {}, f.pmRozvrzeni->actionGeometry(a).center());
            f.pmRozvrzeni->close();
        };
    };
    const auto klavesa = [](Qt::Key k, Qt::KeyboardModifiers m) {
        return [k, m](TRozvrzeniForm &f) { QTest::keyClick(f.grRozvrzeni, k, m); };
    };
    struct tPrikaz {
        const char *nazev;
        QAction *TRozvrzeniForm::*akce;  // the command greyed; none for Space, which ticks the box
        std::function<void(TRozvrzeniForm &)> proved;
    };
    const tPrikaz prikazy[] = {
        {"Delete", &TRozvrzeniForm::aOdstranit, klavesa(Qt::Key_Delete, Qt::NoModifier)},
        {"Ctrl+Enter", &TRozvrzeniForm::aUpravit, klavesa(Qt::Key_Return, Qt::ControlModifier)},
        {"Enter", &TRozvrzeniForm::aOtevrit, klavesa(Qt::Key_Return, Qt::NoModifier)},
        // (The grid itself then steps to the next row and marks it, as an arrow does.)
        {"Ctrl+Down", &TRozvrzeniForm::aPosunoutDolu, klavesa(Qt::Key_Down, Qt::ControlModifier)},
        {"Space", nullptr, klavesa(Qt::Key_Space, Qt::NoModifier)},
        {"Odstranit button", &TRozvrzeniForm::aOdstranit,
         [&](TRozvrzeniForm &f) { QTest::mouseClick(tlacitko(f, f.aOdstranit), Qt::LeftButton); }},
        {"Kopie button", &TRozvrzeniForm::aKopie,
         [&](TRozvrzeniForm &f) { QTest::mouseClick(tlacitko(f, f.aKopie), Qt::LeftButton); }},
        {"Parametry button", &TRozvrzeniForm::aUpravit,
         [&](TRozvrzeniForm &f) { QTest::mouseClick(tlacitko(f, f.aUpravit), Qt::LeftButton); }},
        {"Odstranit in the menu", &TRozvrzeniForm::aOdstranit, [&](TRozvrzeniForm &f) { vNabidce(f.aOdstranit)(f); }},
        {"Kopie in the menu", &TRozvrzeniForm::aKopie, [&](TRozvrzeniForm &f) { vNabidce(f.aKopie)(f); }},
        {"highlight in the menu", nullptr, [&](TRozvrzeniForm &f) { vNabidce(f.aBarvy[2])(f); }},
    };
    for (const bool mezernikem : {false, true}) {
        for (const tPrikaz &p : prikazy) {
            SCOPED_TRACE(std::string(p.nazev) + (mezernikem ? ", unmarked by Ctrl+Space" : ", unmarked by Ctrl+click"));
            TRozvrzeniForm f;
            f.Nastav(&pr, false);
            Ukaz(f);
            QTableWidget *g = f.grRozvrzeni;
            // The user marks the third layout, then unmarks it.
            const QPoint bunka = g->visualItemRect(g->item(2, 1)).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bunka);
            ASSERT_EQ(f.Aktualni(), f.SeznamRozvrzeni2[2]);
            if (p.akce) ASSERT_TRUE((f.*p.akce)->isEnabled());
            if (mezernikem) QTest::keyClick(g, Qt::Key_Space, Qt::ControlModifier);
            else QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, bunka);
            ASSERT_FALSE(g->selectionModel()->hasSelection());
            ASSERT_EQ(g->currentRow(), 2);
            if (p.akce) {
                EXPECT_FALSE((f.*p.akce)->isEnabled());
                if (QToolButton *t = tlacitko(f, f.*p.akce)) EXPECT_FALSE(t->isEnabled());
            }
            std::vector<const tRozvrzeniTisku *> poradi(f.SeznamRozvrzeni2.begin(), f.SeznamRozvrzeni2.end());
            const bool zmeneno = pr.Zmeneno();
            bool parametry = false;
            QTimer hlidka;
            QObject::connect(&hlidka, &QTimer::timeout, [&] {
                if (auto *d = qobject_cast<TRozvrzeniTiskuForm *>(QApplication::activeModalWidget())) {
                    parametry = true;
                    d->reject();
                }
            });
            hlidka.start(0);
            dialogy.zaznamy.clear();
            dialogy.odpovedi = {1, 1};
            g->setFocus();
            p.proved(f);
            Cekani::Obehni();
            hlidka.stop();
            EXPECT_TRUE(dialogy.zaznamy.empty()) << dialogy.Texty().join(u'\n').toStdString();
            EXPECT_FALSE(parametry) << "the layout's dialog opened";
            EXPECT_EQ(novych, 0);
            EXPECT_TRUE(otevrene.empty());
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(pr.Rozvrzeni.Count(), 5);
            EXPECT_EQ(std::vector<const tRozvrzeniTisku *>(f.SeznamRozvrzeni2.begin(), f.SeznamRozvrzeni2.end()), poradi);
            for (const tRozvrzeniTisku *r : rozvrzeni) {
                EXPECT_FALSE(r->Oznaceno) << r->Nazev.toStdString();
                EXPECT_EQ(r->BarevneOdliseni, Barva::kIndexBezBarvy) << r->Nazev.toStdString();
            }
            EXPECT_EQ(pr.Zmeneno(), zmeneno);
            if (p.akce != &TRozvrzeniForm::aPosunoutDolu) EXPECT_FALSE(g->selectionModel()->hasSelection());
        }
    }
}

} // namespace

namespace {
// The list as the user opens it: every row shown without scrolling when the screen has room,
// else as tall as the work area allows less 20.
class SeznamRozvrzeniVyska : public SeznamRozvrzeni, public ::testing::WithParamInterface<int> {};

TEST_P(SeznamRozvrzeniVyska, FormGrowsToShowTheRowsWithinTheWorkArea) {
    const int pocet = GetParam();
    for (int i = 0; i < pocet; ++i) Pridej(QStringLiteral("Rozvržení %1").arg(i + 1));
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    const QRect prace = f.screen()->availableGeometry();
    const QRect okno = f.frameGeometry();
    EXPECT_LE(f.height(), prace.height() - 20);
    EXPECT_TRUE(prace.contains(okno)) << okno.x() << "," << okno.y() << " " << okno.width() << "x" << okno.height() << " in " << prace.width() << "x" << prace.height();
    QTableWidget *g = f.grRozvrzeni;
    const int posledni = g->visualItemRect(g->item(pocet - 1, 1)).bottom();
    const int radku = g->rowCount() * g->rowHeight(0) + g->horizontalHeader()->height();
    if (radku + 200 < prace.height() - 20) {
        EXPECT_LT(posledni, g->viewport()->height()) << "the last row is seen without scrolling";
        EXPECT_FALSE(g->verticalScrollBar()->isVisible());
    } else {
        EXPECT_EQ(f.height(), prace.height() - 20) << "as tall as the work area allows";
        EXPECT_TRUE(g->verticalScrollBar()->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Radku, SeznamRozvrzeniVyska, ::testing::Values(3, 14, 80));
} // namespace

namespace {
// Every command of the list has a button the user can see and click, none hidden behind a
// bar's overflow arrow, the highlight buttons show their colours, and the grid's columns
// show whole within the work area.
TEST_F(SeznamRozvrzeni, EveryCommandHasAVisibleButtonAndTheColumnsShowWhole) {
    Pet();
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    const QRect prace = f.screen()->availableGeometry();
    EXPECT_TRUE(prace.contains(f.frameGeometry()));
    std::vector<QAction *> akce = {f.aNove,         f.aKopie,
                                   f.aUpravit,      f.aOdstranit,
                                   f.aOtevrit,      f.aTisk,
                                   f.aNahled,       f.aExportovatObrazek,
                                   f.aExportovatPdf, f.aExportovatOznaceneJednoPdf,
                                   f.aExportovatOznaceneVicePdf, f.aSchrankaKopirovat,
                                   f.aSchrankaVlozit, f.aPosunoutNahoru,
                                   f.aPosunoutDolu, f.aSeraditAbecedneAZ,
                                   f.aSeraditAbecedneZA};
    akce.insert(akce.end(), f.aBarvy.begin(), f.aBarvy.end());
    auto tlacitko = [&](QAction *a) -> QWidget * {
        for (QToolBar *l : f.fListy)
            if (QWidget *w = l->widgetForAction(a)) return w;
        return nullptr;
    };
    for (QAction *a : akce) {
        SCOPED_TRACE(a->text().toStdString());
        QWidget *w = tlacitko(a);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << "hidden behind the overflow arrow";
        EXPECT_TRUE(f.rect().contains(QRect(w->mapTo(&f, QPoint(0, 0)), w->size())));
    }
    // A highlight button shows its colour; clicked with the pointer it highlights the layout.
    const QImage cervena = tlacitko(f.aBarvy[1])->grab().toImage();
    const TColor c = Barva::Paleta[210];
    EXPECT_GT(Pixelu(cervena, cervena.rect(), QColor(Barva::Cervena(c), Barva::Zelena(c), Barva::Modra(c))), 50);
    QTest::mouseClick(tlacitko(f.aBarvy[3]), Qt::LeftButton);
    EXPECT_EQ(rozvrzeni[0]->BarevneOdliseni, 228);
    QTest::mouseClick(tlacitko(f.aPosunoutDolu), Qt::LeftButton);
    EXPECT_EQ(f.SeznamRozvrzeni2[1], rozvrzeni[0]);
    // The columns fit the grid, so every heading is read whole.
    QTableWidget *g = f.grRozvrzeni;
    int sloupce = 0;
    for (int i = 0; i < g->columnCount(); ++i) sloupce += g->columnWidth(i);
    EXPECT_LE(sloupce, g->viewport()->width());
    EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
    const QFontMetrics fm(g->horizontalHeader()->font());
    for (int i = 0; i < g->columnCount(); ++i) {
        const QString nadpis = g->horizontalHeaderItem(i)->text();
        EXPECT_LE(fm.horizontalAdvance(nadpis) + 4, g->columnWidth(i)) << nadpis.toStdString();
    }
}

// The monitor's scaling changed while the list is open: the columns take their widths at the
// new density (the widths made for 96 dpi times the new dots per inch / 96), and back; the
// name's column takes what room the others leave, never less than its own width.
TEST_F(SeznamRozvrzeni, ColumnsFollowAChangeOfTheMonitorsDensity) {
    Pet();
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    QScreen *obrazovka = f.windowHandle()->screen();
    ASSERT_NE(obrazovka, nullptr);
    const double dpi = obrazovka->logicalDotsPerInch();
    QTableWidget *g = f.grRozvrzeni;
    std::vector<int> predtim;
    for (int i = 0; i < g->columnCount(); ++i) predtim.push_back(g->columnWidth(i));
    // The name column (300 px at 96 dpi) is wider than its heading at any density.
    const auto volno = [g] {
        int ostatni = 0;
        for (int i = 0; i < g->columnCount(); ++i)
            if (i != 1) ostatni += g->columnWidth(i);
        return g->viewport()->width() - ostatni;
    };
    EXPECT_EQ(predtim[1], std::max<int>(std::lround(300 * dpi / 96), volno()));
    emit obrazovka->logicalDotsPerInchChanged(dpi * 1.5);
    EXPECT_EQ(g->columnWidth(1), std::max<int>(std::lround(300 * dpi * 1.5 / 96), volno()));
    EXPECT_EQ(g->columnWidth(5), int(std::lround(120 * dpi * 1.5 / 96)));
    for (int i = 0; i < g->columnCount(); ++i) EXPECT_GE(g->columnWidth(i), predtim[size_t(i)]) << i;
    emit obrazovka->logicalDotsPerInchChanged(dpi);
    for (int i = 0; i < g->columnCount(); ++i) EXPECT_EQ(g->columnWidth(i), predtim[size_t(i)]) << i;
}

// The list moved from one monitor to another of another density: its columns take the new
// monitor's density, and a change of the scaling of the monitor it left changes nothing; back
// on the first one, the second one is let go in its turn. (Run by printing_ui_dva_monitory on
// two offscreen monitors of 96 and 144 dpi.)
TEST_F(SeznamRozvrzeni, OnlyTheMonitorTheListStandsOnSizesItsColumns) {
    const QList<QScreen *> obrazovky = QGuiApplication::screens();
    if (obrazovky.size() < 2) GTEST_SKIP() << "two monitors are needed: the test printing_ui_dva_monitory";
    Pet();
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    QWindow *okno = f.windowHandle();
    QScreen *prvni = okno->screen();
    QScreen *druhy = obrazovky[0] == prvni ? obrazovky[1] : obrazovky[0];
    ASSERT_NE(prvni->logicalDotsPerInch(), druhy->logicalDotsPerInch());
    QTableWidget *g = f.grRozvrzeni;
    const auto sirka = [](double dpi) { return int(std::lround(120 * dpi / 96)); };  // the fifth column
    const auto presun = [&](QScreen *kam) {
        // The window system moves the window with the user's drag and tells it its new monitor.
        f.move(kam->geometry().topLeft() + QPoint(40, 40));
        QCoreApplication::processEvents();
        if (okno->screen() != kam) okno->setScreen(kam);
        ASSERT_EQ(okno->screen(), kam);
    };
    EXPECT_EQ(g->columnWidth(5), sirka(prvni->logicalDotsPerInch()));
    presun(druhy);
    EXPECT_EQ(g->columnWidth(5), sirka(druhy->logicalDotsPerInch()));
    std::vector<int> naDruhem;
    for (int i = 0; i < g->columnCount(); ++i) naDruhem.push_back(g->columnWidth(i));
    // The monitor left behind changes its scaling: nothing here follows it.
    emit prvni->logicalDotsPerInchChanged(240);
    for (int i = 0; i < g->columnCount(); ++i) EXPECT_EQ(g->columnWidth(i), naDruhem[size_t(i)]) << i;
    // The one it stands on does: the columns follow.
    emit druhy->logicalDotsPerInchChanged(192);
    EXPECT_EQ(g->columnWidth(5), sirka(192));
    presun(prvni);
    EXPECT_EQ(g->columnWidth(5), sirka(prvni->logicalDotsPerInch()));
    emit druhy->logicalDotsPerInchChanged(240);
    EXPECT_EQ(g->columnWidth(5), sirka(prvni->logicalDotsPerInch()));
}
} // namespace

namespace {
// Every change the list makes to the layouts is stored with the project: once made, closing
// the project asks to save it (a project left unmarked closed silently and lost the change).
struct tZmenaSeznamu {
    const char *nazev;
    std::function<void(TRozvrzeniForm &, tZaznamDialogu &)> udelej;
    int rozvrzeniPo;         // layouts of the project afterwards
    bool zmeneno;            // whether the project is marked changed
};

class ZmenySeznamu : public SeznamRozvrzeni, public ::testing::WithParamInterface<tZmenaSeznamu> {};

QToolButton *TlacitkoAkce(TRozvrzeniForm &f, QAction *a) {
    for (QToolBar *t : f.findChildren<QToolBar *>())
        if (auto *b = qobject_cast<QToolButton *>(t->widgetForAction(a))) return b;
    return nullptr;
}

TEST_P(ZmenySeznamu, MarkTheProjectChangedSoClosingAsksToSave) {
    Pet();
    ASSERT_FALSE(pr.Zmeneno());
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    f.grRozvrzeni->setFocus();
    f.grRozvrzeni->setCurrentCell(1, 1);
    GetParam().udelej(f, dialogy);
    EXPECT_EQ(pr.Rozvrzeni.Count(), GetParam().rozvrzeniPo);
    EXPECT_EQ(pr.Zmeneno(), GetParam().zmeneno);
    // The stored order follows the rows whatever was done.
    for (size_t i = 0; i < f.SeznamRozvrzeni2.size(); ++i)
        EXPECT_EQ(f.SeznamRozvrzeni2[i]->Nazev, f.grRozvrzeni->item(int(i), 1)->text());
    dialogy.zaznamy.clear();
    dialogy.odpovedi = {0};
    pr.MamNejprveUlozit();
    EXPECT_EQ(dialogy.zaznamy.size(), GetParam().zmeneno ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    SeznamRozvrzeni, ZmenySeznamu,
    ::testing::Values(
        tZmenaSeznamu{"MoveDown",
                      [](TRozvrzeniForm &f, tZaznamDialogu &) {
                          QTest::keyClick(f.grRozvrzeni, Qt::Key_Down, Qt::ControlModifier);
                          EXPECT_EQ(f.SeznamRozvrzeni2[2]->Nazev, QStringLiteral("Řez A"));
                          EXPECT_EQ(f.SeznamRozvrzeni2[2]->Poradi, 2);
                      },
                      5, true},
        tZmenaSeznamu{"SortAnsweredYes",
                      [](TRozvrzeniForm &f, tZaznamDialogu &d) {
                          d.odpovedi = {1};
                          QToolButton *b = TlacitkoAkce(f, f.aSeraditAbecedneAZ);
                          ASSERT_TRUE(b);
                          QTest::mouseClick(b, Qt::LeftButton);
                          EXPECT_EQ(f.SeznamRozvrzeni2[0]->Nazev, QStringLiteral("Detail"));
                          EXPECT_EQ(f.SeznamRozvrzeni2[0]->Poradi, 0);
                      },
                      5, true},
        tZmenaSeznamu{"SortAnsweredNo",
                      [](TRozvrzeniForm &f, tZaznamDialogu &d) {
                          d.odpovedi = {0};
                          QToolButton *b = TlacitkoAkce(f, f.aSeraditAbecedneZA);
                          ASSERT_TRUE(b);
                          QTest::mouseClick(b, Qt::LeftButton);
                          EXPECT_EQ(f.SeznamRozvrzeni2[0]->Nazev, QString::fromUtf8("Plán zahrady"));
                      },
                      5, false},
        tZmenaSeznamu{"DeleteAnsweredYes",
                      [](TRozvrzeniForm &f, tZaznamDialogu &d) {
                          d.odpovedi = {1};
                          QTest::keyClick(f.grRozvrzeni, Qt::Key_Delete);
                      },
                      4, true},
        tZmenaSeznamu{"CopyAndPaste",
                      [](TRozvrzeniForm &f, tZaznamDialogu &) {
                          QTest::keyClick(f.grRozvrzeni, Qt::Key_C, Qt::ControlModifier);
                          QTest::keyClick(f.grRozvrzeni, Qt::Key_V, Qt::ControlModifier);
                          EXPECT_EQ(f.SeznamRozvrzeni2.back()->Nazev, QString::fromUtf8("Řez A - kopie"));
                      },
                      6, true}),
    [](const auto &info) { return std::string(info.param.nazev); });

}  // namespace

#include "core/Chyby.h"
#include "tests/project/TestovaciPrvky.h"

namespace {
// An item read whole whose data its initialisation refuses (as an item of a newer or damaged
// program's layout may be).
class tPolozkaBezInicializace : public tTestBod {
public:
    using tTestBod::tTestBod;
    void Inicializace(tProjekt *) override { throw ExHortana(QStringLiteral("Položku rozvržení nelze připravit.")); }
};

// A layout copied with such an item and pasted again is not left half made in the project: the
// list, the project and its changed mark stay as they were and the user is told why.
TEST_F(SeznamRozvrzeni, PastedLayoutWhoseItemsCannotBeMadeReadyIsNotKept) {
    const KodyPrvku::tKonstruktor stary = KodyPrvku::RegistrujKonstruktor(
        kpKresleniUsecka, [](tProjekt *p) { return new tPolozkaBezInicializace(p); });
    struct tZpet {
        KodyPrvku::tKonstruktor k;
        ~tZpet() { KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, k); }
    } zpet{stary};
    Pet();
    auto *polozka = new tPolozkaBezInicializace(&pr);
    polozka->SetIdPrvku(1);
    rozvrzeni[1]->Prvky.Add(polozka);
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    QTableWidget *g = f.grRozvrzeni;
    int radek = -1;
    for (int i = 0; i < g->rowCount(); ++i)
        if (g->item(i, 1)->text() == QStringLiteral("Řez A")) radek = i;
    ASSERT_GE(radek, 0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(radek, 1)).center());
    ASSERT_EQ(f.Aktualni(), rozvrzeni[1]);
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(f.aSchrankaVlozit->isEnabled());
    pr.SetZmeneno(false);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pr.Rozvrzeni.Count(), 5);
    EXPECT_EQ(f.SeznamRozvrzeni2.size(), 5u);
    EXPECT_EQ(g->rowCount(), 5);
    for (int i = 0; i < g->rowCount(); ++i)
        EXPECT_FALSE(g->item(i, 1)->text().contains(QStringLiteral("kopie"))) << g->item(i, 1)->text().toStdString();
    EXPECT_FALSE(pr.Zmeneno());
    EXPECT_TRUE(dialogy.Texty().join(u'|').contains(QStringLiteral("Položku rozvržení nelze připravit.")))
        << dialogy.Texty().join(u'|').toStdString();
}

// The user textures that come with a pasted layout join the project only with the layout: a
// layout whose items cannot be made ready, or textures cut short, leave the project's texture
// list and the program's as they were; a layout kept whole takes them.
TEST_F(SeznamRozvrzeni, APasteThatIsNotKeptTakesNoneOfTheTexturesThatCameWithIt) {
    const KodyPrvku::tKonstruktor stary = KodyPrvku::RegistrujKonstruktor(
        kpKresleniUsecka, [](tProjekt *p) { return new tPolozkaBezInicializace(p); });
    struct tZpet {
        KodyPrvku::tKonstruktor k;
        ~tZpet() { KodyPrvku::RegistrujKonstruktor(kpKresleniUsecka, k); }
    } zpet{stary};
    // The textures as a copy from another project brings them: a picture only that project knew.
    QByteArray png;
    {
        QImage obrazek(4, 4, QImage::Format_RGB32);
        obrazek.fill(Qt::darkMagenta);
        QBuffer b(&png);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        ASSERT_TRUE(obrazek.save(&b, "PNG"));
    }
    QByteArray uid, textury;
    {
        tDefiniceVlastnichTextur jinde;
        auto d = std::make_unique<tDefiniceVlastniTextury>();
        d->Nazev = QStringLiteral("Dlažba");
        d->SirkaM = d->VyskaM = 1;
        TMemoryStream m(png);
        d->NahrajObrazek(&m, png.size());
        uid = d->Uid();
        jinde.Pridej(std::move(d));
        tExterniTextury pouzite;
        pouzite.PridejTexturu(uid);
        TMemoryStream t;
        jinde.PutUsed(t, pouzite);
        textury = t.Data();
    }
    ASSERT_FALSE(uid.isEmpty());
    ASSERT_FALSE(textury.isEmpty());
    Pet();
    auto *polozka = new tPolozkaBezInicializace(&pr);
    polozka->SetIdPrvku(1);
    rozvrzeni[1]->Prvky.Add(polozka);
    TRozvrzeniForm f;
    f.Nastav(&pr, false);
    Ukaz(f);
    QTableWidget *g = f.grRozvrzeni;
    const auto kopiruj = [&](const QString &nazev) {
        for (int i = 0; i < g->rowCount(); ++i)
            if (g->item(i, 1)->text() == nazev)
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(i, 1)).center());
        QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(kFormatSchrankyRozvrzeni));
    };
    const QByteArray sPolozkou = kopiruj(QStringLiteral("Řez A"));
    const QByteArray prazdne = kopiruj(QStringLiteral("Detail"));
    ASSERT_FALSE(sPolozkou.isEmpty());
    ASSERT_FALSE(prazdne.isEmpty());
    const struct {
        const char *proc;
        QByteArray rozvrzeni, textury;
        bool vlozeno;
    } pripady[] = {
        {"items that cannot be made ready", sPolozkou, textury, false},
        {"textures cut short", prazdne, textury.left(textury.size() / 2), false},
        {"all whole", prazdne, textury, true},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.proc);
        auto *md = new QMimeData;
        md->setData(QString::fromLatin1(kFormatSchrankyRozvrzeni), c.rozvrzeni);
        md->setData(SchrankaPrvku::FormatTextur(), c.textury);
        QGuiApplication::clipboard()->setMimeData(md);
        dialogy.zaznamy.clear();
        const int pred = pr.Rozvrzeni.Count();
        QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(pr.Rozvrzeni.Count(), pred + (c.vlozeno ? 1 : 0));
        EXPECT_EQ(dialogy.zaznamy.size(), c.vlozeno ? 0u : 1u) << dialogy.Texty().join(u'|').toStdString();
        EXPECT_EQ(pr.VlastniTextury->NajdiPodleUid(uid) != nullptr, c.vlozeno);
        EXPECT_EQ(TexturyDat::Textury().DejExtTexturu(uid) != nullptr, c.vlozeno);
    }
}
} // namespace
