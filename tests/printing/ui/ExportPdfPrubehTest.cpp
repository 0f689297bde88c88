// The PDF export of a layout over a large plan as the user lives it: started with F2 in the
// layout list, the export dialog's Export button, the save dialog and the question about the
// file already there answered; then the progress note's bar moves while the plan is drawn, the
// other windows repaint and take no clicks meanwhile, and "Storno" clicked with the pointer stops
// the export, leaving the file that was there as it was and nothing half-written beside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPaintEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <set>

#include "common/Cekani.h"
#include "common/Registrovano.h"
#include "common/Uzivatel.h"
#include "common/ZaPripadu.h"
#include "common/ZaznamDialogu.h"
#include "core/Prubeh.h"
#include "core/ui/HlaseniOPrubehu.h"
#include "core/ui/QtDialogy.h"
#include "elements/landscape/Kresleni.h"
#include "printing/OblastTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/ExportPdfForm.h"
#include "printing/ui/RozvrzeniForm.h"
#include "project/Projekt.h"

namespace {

// A window beside the export that counts its paints and the clicks on its button.
class tOknoVedleExportu : public QWidget {
public:
    tOknoVedleExportu() {
        tlacitko = new QPushButton(QStringLiteral("Jinde"), this);
        tlacitko->move(10, 10);
        QObject::connect(tlacitko, &QPushButton::clicked, this, [this] { ++kliku; });
        resize(200, 80);
    }
    QPushButton *tlacitko;
    int malovani = 0, kliku = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++malovani; }
};

// A plan of many print frames (cheap to draw, but each one an element the export passes) and
// an A3 layout whose plan area shows the frame round all of them.
class ExportPdfVelkehoPlanu : public ::testing::Test, private tRegistrovano<tKrokRegistrace::Tisk> {
protected:
    static constexpr int kPrvku = 6000;
    tProjekt pr;
    tRozvrzeniTisku *rt = nullptr;

    void SetUp() override {
        auto *vse = new tRamec(&pr);
        vse->X = -5;
        vse->Y = 605;
        vse->Sirka = vse->Vyska = 610;
        vse->SetIdPrvku(pr.VsechnyPrvky.DejVolneIdPrvku());
        pr.VsechnyPrvky.Add(vse);
        for (int i = 0; i < kPrvku; ++i) {
            auto *r = new tRamec(&pr);
            r->X = (i % 80) * 7.5;
            r->Y = 600 - (i / 80) * 7.5;
            r->Sirka = r->Vyska = 5;
            r->SetIdPrvku(pr.VsechnyPrvky.DejVolneIdPrvku());
            pr.VsechnyPrvky.Add(r);
        }
        rt = new tRozvrzeniTisku(&pr);
        rt->Nazev = QStringLiteral("Celý plán");
        rt->Sirka = Currency::ZCelych(420);
        rt->Vyska = Currency::ZCelych(297);
        rt->SetIdPrvku(pr.Rozvrzeni.DejVolneIdPrvku());
        pr.Rozvrzeni.Add(rt);
        auto *o = new tOblastTiskuVTisku(&pr);
        o->TypMeritka = tmAutomatickyMaximalni;
        o->SirkaMm = 400;
        o->VyskaMm = 277;
        o->X = -200;
        o->Y = 138.5;
        o->CisloRamce = vse->IdPrvku();
        o->SetIdPrvku(rt->Prvky.DejVolneIdPrvku());
        rt->Prvky.Add(o);
    }

    // The progress goes to the program's real note; the file dialog and questions are recorded.
    tQtDialogy skutecnyPrubeh;
    struct tZpet {
        IPrubeh *p;
        ~tZpet() { Prubeh::Nastav(p); }
    } zpet{Prubeh::Nastav(&skutecnyPrubeh)};
    tZaznamDialogu dialogy;
    QTemporaryDir slozka;

    // An earlier export's file, which the file dialog chooses and the question lets replace;
    // empty where it cannot be written.
    QString StarySoubor() {
        const QString soubor = slozka.filePath(QStringLiteral("Celý plán.pdf"));
        QFile f(soubor);
        if (!slozka.isValid() || !f.open(QIODevice::WriteOnly) || f.write("stary obsah") < 0) return {};
        dialogy.zvoleneSoubory.push_back(soubor);
        dialogy.odpovedi.push_back(1);  // "Ano": replace the file
        return soubor;
    }

    // The layouts list as the user has it before F2: shown, active, its list focused.
    void OtevriSeznam(TRozvrzeniForm &seznam) {
        seznam.Nastav(&pr, false);
        seznam.show();
        seznam.activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(&seznam));
        seznam.grRozvrzeni->setFocus();
    }

    // The export dialog, once it shows, answered as the user does: no viewer started for the
    // file, "Exportovat" clicked. True when the dialog was answered now.
    static bool OdpovezExportu(bool &exportovano) {
        auto *f = qobject_cast<TExportPdfForm *>(QApplication::activeModalWidget());
        if (!f || exportovano) return false;
        exportovano = true;
        if (f->ePoExportuOtevrit->isChecked()) Uzivatel::Klikni(f->ePoExportuOtevrit);
        Uzivatel::Klikni(f->btnExport);
        return true;
    }

    // The progress note with its bar on the screen, else null.
    THlaseniOPrubehuForm *PoznamkaSPruhem() {
        auto *note = qobject_cast<THlaseniOPrubehuForm *>(skutecnyPrubeh.HlaseniOPrubehu());
        return note && note->isVisible() && note->ePostup->isVisible() ? note : nullptr;
    }

    // F2 in the list, with the observer looking on every turn of the event loop meanwhile.
    static void ExportujSPozorovatelem(TRozvrzeniForm &seznam, QTimer &pozorovatel) {
        pozorovatel.start();
        QTest::keyClick(seznam.grRozvrzeni, Qt::Key_F2);
        pozorovatel.stop();
    }

    // A stopped export: no summary, the note gone, the old file as it was and nothing beside it.
    void OcekavejZastavenyExport(const QString &soubor) {
        for (const QString &t : dialogy.Texty())
            EXPECT_FALSE(t.startsWith(QStringLiteral("Export do .PDF dokončen."))) << t.toStdString();
        EXPECT_EQ(skutecnyPrubeh.HlaseniOPrubehu(), nullptr);
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("stary obsah"));
        EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("Celý plán.pdf")});
    }
};

}  // namespace

TEST_F(ExportPdfVelkehoPlanu, BarMovesOtherWindowsRepaintAndStornoLeavesTheOldFile) {
    const QString soubor = StarySoubor();
    ASSERT_FALSE(soubor.isEmpty());

    tOknoVedleExportu vedle;
    vedle.show();
    ASSERT_TRUE(Cekani::Ukazano(&vedle));
    TRozvrzeniForm seznam;
    ASSERT_NO_FATAL_FAILURE(OtevriSeznam(seznam));

    // What the user sees while the export runs, looked at on every turn of the event loop.
    bool exportovano = false, stornoKliknuto = false;
    std::set<int> hodnoty;
    int malovaniPredtim = -1, kliknutoBehem = 0;
    bool souborBehemBezeZmeny = true;
    QTimer pozorovatel;
    pozorovatel.setInterval(0);
    QObject::connect(&pozorovatel, &QTimer::timeout, ZaPripadu::Kontext(), [&] {
        if (OdpovezExportu(exportovano)) return;
        auto *note = PoznamkaSPruhem();
        if (!note || stornoKliknuto) return;
        hodnoty.insert(note->ePostup->value());
        if (malovaniPredtim < 0) {
            // Asked to repaint and clicked while the export runs.
            malovaniPredtim = vedle.malovani;
            vedle.update();
            QTest::mouseClick(vedle.tlacitko, Qt::LeftButton);
            kliknutoBehem = vedle.kliku;
            return;
        }
        if (hodnoty.size() < 3) return;
        QFile f(soubor);
        souborBehemBezeZmeny = f.open(QIODevice::ReadOnly) && f.readAll() == "stary obsah";
        stornoKliknuto = true;
        Uzivatel::Klikni(note->btnStorno);
    });
    ExportujSPozorovatelem(seznam, pozorovatel);

    ASSERT_TRUE(exportovano) << "the export dialog never showed";
    ASSERT_TRUE(stornoKliknuto) << "the bar took " << hodnoty.size() << " values";
    EXPECT_GE(hodnoty.size(), 3u);
    EXPECT_GT(*hodnoty.rbegin(), 0);
    EXPECT_LT(*hodnoty.rbegin(), 1000);
    EXPECT_GT(vedle.malovani, malovaniPredtim) << "the other window did not repaint during the export";
    EXPECT_EQ(kliknutoBehem, 0) << "a click reached another window during the export";
    EXPECT_EQ(vedle.kliku, 0);
    EXPECT_TRUE(souborBehemBezeZmeny);
    OcekavejZastavenyExport(soubor);
    // The windows take the user's clicks again.
    QTest::mouseClick(vedle.tlacitko, Qt::LeftButton);
    EXPECT_EQ(vedle.kliku, 1);
}

// Once the plan is drawn the writer packs the page and writes the file out, which on a large
// plan takes a while of its own: the bar stands at the drawing's share while the unfinished file
// beside the old one grows, and meanwhile the other windows repaint and "Storno" clicked there
// stops the export, leaving the old file as it was.
TEST_F(ExportPdfVelkehoPlanu, WhileTheFileIsWrittenOutWindowsRepaintAndStornoStops) {
    const QString soubor = StarySoubor();
    ASSERT_FALSE(soubor.isEmpty());
    // Circles of many sizes all over the plan: a page of some hundred kilobytes to pack.
    for (int i = 0; i < 3000; ++i) {
        auto *k = new tKresleniKruznice(&pr);
        k->X = (i % 60) * 10 + 2;
        k->Y = 598 - (i / 60) * 10;
        k->Polomer = 0.5 + (i % 37) * 0.1;
        k->SetIdPrvku(pr.VsechnyPrvky.DejVolneIdPrvku());
        pr.VsechnyPrvky.Add(k);
    }
    tOknoVedleExportu vedle;
    vedle.show();
    ASSERT_TRUE(Cekani::Ukazano(&vedle));
    TRozvrzeniForm seznam;
    ASSERT_NO_FATAL_FAILURE(OtevriSeznam(seznam));

    // The largest file beside the old one: the export's unfinished file.
    const auto rozepsany = [&] {
        qint64 velikost = -1;
        for (const QFileInfo &i : QDir(slozka.path()).entryInfoList(QDir::Files))
            if (i.absoluteFilePath() != QFileInfo(soubor).absoluteFilePath()) velikost = std::max(velikost, i.size());
        return velikost;
    };
    bool exportovano = false, stornoKliknuto = false;
    // Since the bar last moved: its value, the unfinished file's size and the other window's paints.
    int hodnota = -1, malovaniOd = -1, malovaniPriZapisu = -1;
    qint64 velikostOd = -1;
    QTimer pozorovatel;
    pozorovatel.setInterval(0);
    QObject::connect(&pozorovatel, &QTimer::timeout, ZaPripadu::Kontext(), [&] {
        if (OdpovezExportu(exportovano)) return;
        auto *note = PoznamkaSPruhem();
        if (!note || stornoKliknuto) return;
        if (note->ePostup->value() != hodnota) {
            hodnota = note->ePostup->value();
            velikostOd = rozepsany();
            malovaniOd = vedle.malovani;
            vedle.update();
            return;
        }
        // The bar stands, the file grows, and the other window has repainted meanwhile.
        if (hodnota >= note->ePostup->maximum() || rozepsany() <= velikostOd || vedle.malovani <= malovaniOd) return;
        malovaniPriZapisu = vedle.malovani;
        stornoKliknuto = true;
        Uzivatel::Klikni(note->btnStorno);
    });
    ExportujSPozorovatelem(seznam, pozorovatel);

    ASSERT_TRUE(exportovano) << "the export dialog never showed";
    ASSERT_TRUE(stornoKliknuto) << "no window answered while the file was written out (the bar last at " << hodnota
                                << ", the unfinished file of " << velikostOd << " bytes then)";
    EXPECT_GT(hodnota, 0);
    EXPECT_GT(malovaniPriZapisu, malovaniOd);
    OcekavejZastavenyExport(soubor);
}

// Left alone, the same export ends with the bar full, the summary and a whole file in place of
// the old one.
TEST_F(ExportPdfVelkehoPlanu, WithoutStornoTheBarFillsAndTheFileIsReplaced) {
    const QString soubor = StarySoubor();
    ASSERT_FALSE(soubor.isEmpty());
    TRozvrzeniForm seznam;
    ASSERT_NO_FATAL_FAILURE(OtevriSeznam(seznam));
    bool exportovano = false;
    std::set<int> hodnoty;
    QTimer pozorovatel;
    pozorovatel.setInterval(0);
    QObject::connect(&pozorovatel, &QTimer::timeout, ZaPripadu::Kontext(), [&] {
        if (OdpovezExportu(exportovano)) return;
        if (auto *note = PoznamkaSPruhem()) hodnoty.insert(note->ePostup->value());
    });
    ExportujSPozorovatelem(seznam, pozorovatel);
    ASSERT_TRUE(exportovano);
    ASSERT_FALSE(hodnoty.empty());
    EXPECT_GE(hodnoty.size(), 3u);
    EXPECT_EQ(*hodnoty.rbegin(), 1000);
    ASSERT_FALSE(dialogy.zaznamy.empty());
    EXPECT_TRUE(dialogy.zaznamy.back().text.startsWith(QStringLiteral("Export do .PDF dokončen.")));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("Celý plán.pdf")});
}
