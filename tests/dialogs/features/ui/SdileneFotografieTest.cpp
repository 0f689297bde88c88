// A photo file that several plan elements name stays on disk when it is removed from one of
// them on the "Fotografie" page of that element's dialog, whatever the kinds: a row or group
// planting duplicated, a bed, a flower or the tree a planting was made from. Only the last
// element that names it deletes the file.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "dialogs/features/ui/RostlinaForm.h"
#include "dialogs/features/ui/frFotografieKPrvku.h"
#include "elements/landscape/Kvetina.h"
#include "elements/landscape/PrvekRostlina.h"
#include "elements/landscape/Vysadby.h"
#include "elements/landscape/Zahon.h"
#include "plantdb/FotografieKPrvkuUtil.h"
#include "project/KodyPrvku.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

tRostlinaObj *Rostlina(tObjektHT *o) {
    tRostlinaObj *r = nullptr;
    int32_t pocet = 0;
    o->DejRostlinu(r, pocet);
    return r;
}

void PridejFotku(tObjektHT *o, const QString &nazev) {
    auto p = std::make_unique<tFotografieKPrvku>();
    p->NazevSouboru = nazev;
    p->CisloSouboru = 1;
    Rostlina(o)->FotografieKPrvkuSeznam.Add(std::move(p));
}

using tTvorba = std::function<tObjektHT *(tProjekt *)>;

} // namespace

TEST(SdileneFotografie, SouborZustaneDokudHoJinyPrvekPouziva) {
    const tTvorba rada = [](tProjekt *p) { return new tRadovaVysadba(p); };
    const tTvorba skupina = [](tProjekt *p) { return new tSkupina(p); };
    const tTvorba zahon = [](tProjekt *p) { return new tZahon(p); };
    const tTvorba strom = [](tProjekt *p) { return new tRostlina(p); };
    const tTvorba kvetina = [](tProjekt *p) { return new tKvetina(p); };
    const struct {
        const char *nazev;
        int16_t kod;        // the edited element's kind, whose dialog opens
        tTvorba upravovany;
        tTvorba dalsi;      // the other element naming the same file
        int16_t kodDalsiho;
    } pripady[] = {
        {"duplicated row", kpRadovaVysadba, rada, rada, kpRadovaVysadba},
        {"row made from a tree", kpRadovaVysadba, rada, strom, kpRostlina},
        {"tree a row was made from", kpRostlina, strom, rada, kpRadovaVysadba},
        {"duplicated group", kpSkupina, skupina, skupina, kpSkupina},
        {"tree and group", kpRostlina, strom, skupina, kpSkupina},
        {"duplicated bed", kpZahon, zahon, zahon, kpZahon},
        {"tree and bed", kpRostlina, strom, zahon, kpZahon},
        {"tree and flower", kpRostlina, strom, kvetina, kpKvetina},
    };
    tRegistrovano<tKrokRegistrace::FormularePrvku> registrace;
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        tZaznamDialogu dialogy;
        QTemporaryDir dir;
        tProjekt projekt;
        projekt.NazevSouboru = dir.filePath(QStringLiteral("Zahrada.htw"));
        projekt.ZadalNazevSouboru = true;
        projekt.SlozkaFotografieKPrvku = QStringLiteral("Fotografie");
        tOkno okno;
        okno.Projekt = &projekt;
        const QString soubor = dir.filePath(QStringLiteral("Fotografie/K1_1.jpg"));
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Fotografie"))));
        {
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("jpeg");
        }
        tObjektHT *upravovany = c.upravovany(&projekt);
        tObjektHT *dalsi = c.dalsi(&projekt);
        for (tObjektHT *o : {upravovany, dalsi}) {
            Rostlina(o)->InvKod = QStringLiteral("K1");
            PridejFotku(o, QStringLiteral("K1_1.jpg"));
            o->SetIdPrvku(projekt.VsechnyPrvky.DejVolneIdPrvku());
            projekt.VsechnyPrvky.Add(o, false);
        }
        tVyber v;
        v.Add(upravovany, false);
        std::unique_ptr<QDialog> d(VytvorFormularPrvku(c.kod));
        auto *f = dynamic_cast<TRostlinaForm *>(d.get());
        ASSERT_NE(f, nullptr);
        f->Nastav(&v, &okno, false);
        f->show();
        f->Pages->setCurrentWidget(f->pFotografie);
        auto *fr = f->findChild<TfrFotografieKPrvkuFrame *>();
        ASSERT_NE(fr, nullptr);
        QCoreApplication::processEvents();
        ASSERT_EQ(fr->eFotky->topLevelItemCount(), 1);

        auto odstran = [&] {
            const QRect bunka = fr->eFotky->visualRect(fr->eFotky->model()->index(0, 1));
            QTest::mouseClick(fr->eFotky->viewport(), Qt::LeftButton, {}, bunka.center());
            ASSERT_TRUE(fr->aOdstranit->isEnabled());
            dialogy.zaznamy.clear();
            dialogy.odpovedi = {1};
            QTest::mouseClick(fr->aOdstranit, Qt::LeftButton);
            ASSERT_EQ(dialogy.zaznamy.size(), 1u);
        };
        odstran();
        EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QStringLiteral("celkem 1"))) << dialogy.zaznamy[0].text.toStdString();
        EXPECT_EQ(Rostlina(upravovany)->FotografieKPrvkuSeznam.Count(), 0);
        EXPECT_TRUE(QFile::exists(soubor));

        // The other element lets the file go in its turn: now it is the last one and the
        // file is deleted after the warning.
        v.Clear();
        v.Add(dalsi, false);
        std::unique_ptr<QDialog> d2(VytvorFormularPrvku(c.kodDalsiho));
        auto *f2 = dynamic_cast<TRostlinaForm *>(d2.get());
        ASSERT_NE(f2, nullptr);
        f2->Nastav(&v, &okno, false);
        f2->show();
        f2->Pages->setCurrentWidget(f2->pFotografie);
        fr = f2->findChild<TfrFotografieKPrvkuFrame *>();
        QCoreApplication::processEvents();
        // A flower's dialog has no photo page of its own to remove the file from.
        if (dalsi->DejFotografieKPrvkuSeznam()) {
            ASSERT_EQ(fr->eFotky->topLevelItemCount(), 1);
            odstran();
            EXPECT_TRUE(dialogy.zaznamy[0].text.contains(QStringLiteral("není možné vrátit")))
                << dialogy.zaznamy[0].text.toStdString();
            EXPECT_FALSE(QFile::exists(soubor));
        }
        d2.reset();
        d.reset();
        v.Clear();
        projekt.VsechnyPrvky.FreeObjectsAndClear();
    }
}
