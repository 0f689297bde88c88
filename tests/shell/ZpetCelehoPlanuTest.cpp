// A command on the whole plan as the user runs it in the sample garden: everything selected
// (Ctrl+Shift+A) and moved through "Posun prvků…" is one undo step that Ctrl+Z takes back to
// the file as it was saved, byte for byte, and Alt+Backspace redoes to the file as the move
// saved it; a command that finds nothing to change on everything selected takes no step.
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "ZahradaVHlavnimOkne.h"
#include "common/Cekani.h"
#include "common/UlozenyProjekt.h"
#include "elements/landscape/VolnyText.h"
#include "planview/ui/PosunPrvkuForm.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/KodyPrvku.h"
#include "project/Lomenice.h"
#include "project/Undo.h"

namespace {

class ZpetCelehoPlanu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(z.Otevrena());
        plan = dynamic_cast<TZobrazeniForm *>(z.Okna.front().okno);
        ASSERT_TRUE(plan);
        ASSERT_TRUE(z.Aktivuj(plan));
        ASSERT_TRUE(Cekani::Ukazano(plan->PaintBox()));
    }

    // A key pressed in the plan, as the user presses it there.
    void Klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        if (!QApplication::activeWindow()) QApplication::setActiveWindow(z.Hlavni.get());
        QTest::keyClick(plan->PaintBox(), k, m);
        QCoreApplication::processEvents();
    }

    // Ctrl+S, and the file's bytes as it lies on the disk.
    QByteArray Ulozit() {
        Klavesa(Qt::Key_S, Qt::ControlModifier);
        QFile f(z.Soubor);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }

    // Where each element stands, by its id.
    std::map<int32_t, std::pair<double, double>> Mista() const {
        std::map<int32_t, std::pair<double, double>> m;
        for (int i = 0; i < z.Projekt->VsechnyPrvky.Count(); ++i)
            if (const tObjektHT *e = z.Projekt->VsechnyPrvky.GetItem(i)) m[e->IdPrvku()] = {e->GetX(), e->GetY()};
        return m;
    }

    // "Posun prvků…" from its menu item, the offsets typed into its fields, then OK; the
    // number of dialogs answered.
    int Posunout(const char *dx, const char *dy) {
        return z.Spust(QStringLiteral("aPosunPrvku"), [dx, dy](QDialog &d) {
            auto *f = dynamic_cast<TPosunPrvkuForm *>(&d);
            ASSERT_TRUE(f);
            for (auto [pole, text] : {std::pair{f->ePosunX, dx}, std::pair{f->ePosunY, dy}}) {
                QTest::mouseClick(pole, Qt::LeftButton);
                QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(pole, QString::fromLatin1(text));
            }
            QTest::mouseClick(f->btnOk, Qt::LeftButton);
        });
    }

    tZahradaVHlavnimOkne z;
    TZobrazeniForm *plan = nullptr;
};

TEST_F(ZpetCelehoPlanu, AMoveOfEverythingUndoesAndRedoesToTheSavedFilesByteForByte) {
    tProjekt &p = *z.Projekt;
    const QByteArray pred = Ulozit();
    ASSERT_FALSE(pred.isEmpty());
    ASSERT_FALSE(p.Zmeneno());
    const auto mistaPred = Mista();
    const int prvku = p.VsechnyPrvky.Count();
    ASSERT_GT(prvku, 50);

    Klavesa(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_GT(p.Vyber.Count(), prvku / 2);
    const int vybrano = p.Vyber.Count();
    const int krokuPred = p.UndoZaznamy.AktPozice;
    ASSERT_EQ(Posunout("5", "-2.5"), 1);
    ASSERT_EQ(p.UndoZaznamy.AktPozice, krokuPred + 1) << "the move is one step";
    ASSERT_TRUE(p.Zmeneno());
    const QByteArray posunuto = Ulozit();
    ASSERT_NE(posunuto, pred);
    // The moved elements stand 5 m east and 2.5 m south of where they stood (those that move
    // on their own: a terrain's edge follows its points).
    int posunutych = 0;
    for (const auto &[id, xy] : Mista())
        if (const auto it = mistaPred.find(id); it != mistaPred.end() && xy != it->second) {
            EXPECT_NEAR(xy.first - it->second.first, 5, 1e-9) << "element " << id;
            EXPECT_NEAR(xy.second - it->second.second, -2.5, 1e-9) << "element " << id;
            ++posunutych;
        }
    EXPECT_GT(posunutych, vybrano / 2);

    Klavesa(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(p.UndoZaznamy.AktPozice, krokuPred);
    EXPECT_EQ(p.Vyber.Count(), vybrano) << "undo selects what was selected";
    const QByteArray zpet = Ulozit();
    EXPECT_EQ(zpet, pred) << UlozenyProjekt::Rozdil(*z.Projekt, zpet, pred).toStdString();
    EXPECT_EQ(Mista(), mistaPred);

    Klavesa(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(p.UndoZaznamy.AktPozice, krokuPred + 1);
    const QByteArray znovu = Ulozit();
    EXPECT_EQ(znovu, posunuto) << UlozenyProjekt::Rozdil(*z.Projekt, znovu, posunuto).toStdString();

    // The moved file opened again is the moved garden.
    ASSERT_TRUE(z.OtevriZnovu(znovu));
    plan = dynamic_cast<TZobrazeniForm *>(z.Okna.front().okno);
    ASSERT_TRUE(plan && z.Aktivuj(plan));
    int jinde = 0;
    for (const auto &[id, xy] : Mista())
        if (const auto it = mistaPred.find(id); it != mistaPred.end() && xy != it->second) ++jinde;
    EXPECT_EQ(jinde, posunutych);
}

TEST_F(ZpetCelehoPlanu, AStyleLeftAsItWasOnEverythingTakesNoStepAndLeavesTheFileUnmarked) {
    tProjekt &p = *z.Projekt;
    const QByteArray pred = Ulozit();
    ASSERT_FALSE(pred.isEmpty());
    Klavesa(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_GT(p.Vyber.Count(), p.VsechnyPrvky.Count() / 2);
    const tStavUndo undoPred(p);
    // "Barva, tloušťka a typ čáry..." (Ctrl+B) answered with OK on the style as it shows.
    EXPECT_EQ(z.Proved([&] { Klavesa(Qt::Key_B, Qt::ControlModifier); },
                       [](QDialog &d) { tZahradaVHlavnimOkne::KlikniOk(d); }),
              1);
    EXPECT_EQ(tStavUndo(p), undoPred) << "no step for a change that changed nothing";
    EXPECT_FALSE(p.Zmeneno());
    EXPECT_EQ(Ulozit(), pred);
}

// A long outline first in the plan, before thousands of small elements: everything moved is
// one step all the same, and its undo gives the file back. The room for the step's copies is
// not guessed from the first element (that guess asked for hundreds of gigabytes here, and the
// move failed for want of them).
TEST_F(ZpetCelehoPlanu, AMoveOfEverythingWithALongOutlineFirstAmongThousandsTakesItsStep) {
    {
        tProjekt &p = *z.Projekt;
        auto *krivka = dynamic_cast<tLomenice *>(VytvorPrvekPodleKodu(kpKresleniKrivka, &p));
        ASSERT_TRUE(krivka);
        // Forty lines of 10,000 vertices, as long as a file lets a line be.
        krivka->OdstranCary();
        for (int cara = 0; cara < 40; ++cara) {
            std::vector<tVrchol> body;
            body.reserve(tLomenice::kMaxVrcholu - 1);
            for (int i = 0; i < tLomenice::kMaxVrcholu - 1; ++i)
                body.push_back({-50 + i * 5e-3, -30 - cara + (i % 2) * 0.5, 0});
            krivka->VytvorCaru(int32_t(body.size()), body.data(), 0);
        }
        krivka->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
        p.VsechnyPrvky.Insert(0, krivka);
        for (int i = 0; i < 20000; ++i) {
            auto *t = new tVolnyText(&p);
            t->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
            p.VsechnyPrvky.Add(t);
            t->Move(-50 + (i % 200) * 0.5, -40 - (i / 200) * 0.5);
        }
    }
    // Saved, and opened as the user opens a file.
    const QByteArray soubor = z.Ulozeno();
    z.Projekt->SetZmeneno(false);
    ASSERT_TRUE(z.OtevriZnovu(soubor));
    plan = dynamic_cast<TZobrazeniForm *>(z.Okna.front().okno);
    ASSERT_TRUE(plan && z.Aktivuj(plan));
    tProjekt &p = *z.Projekt;
    ASSERT_EQ(p.VsechnyPrvky.GetItem(0)->WhoAmI(nullptr, &p), kpKresleniKrivka);
    // The project as it saves, less its windows' records: the plan shows the long outline
    // from where its undo leaves the view.
    const QByteArray pred = UlozenyProjekt::BezOken(p);
    const double x0 = p.VsechnyPrvky.GetItem(0)->GetX();
    Klavesa(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_GT(p.Vyber.Count(), 20000);
    ASSERT_EQ(p.Vyber.GetItem(0), p.VsechnyPrvky.GetItem(0)) << "the outline leads the selection";
    const int krokuPred = p.UndoZaznamy.AktPozice;
    ASSERT_EQ(Posunout("1", "0"), 1);
    EXPECT_EQ(p.UndoZaznamy.AktPozice, krokuPred + 1);
    EXPECT_NEAR(p.VsechnyPrvky.GetItem(0)->GetX(), x0 + 1, 1e-9);
    Klavesa(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(p.UndoZaznamy.AktPozice, krokuPred);
    const QByteArray zpet = UlozenyProjekt::BezOken(p);
    EXPECT_TRUE(zpet == pred) << UlozenyProjekt::Rozdil(*z.Projekt, zpet, pred).toStdString();
}

}  // namespace
