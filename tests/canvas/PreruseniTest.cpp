// Interruptible drawing: a click that arrives while a long drawing runs stops the loop at
// its next mask point; the click is delivered after the picture and no paint re-enters.
#include "common/ZaznamovyCanvas.h"
#include "canvas/Grafika.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

QMouseEvent *Klik(QEvent::Type typ, Qt::MouseButton tlacitko = Qt::LeftButton) {
    return new QMouseEvent(typ, QPointF(5, 5), QPointF(5, 5), tlacitko, tlacitko, Qt::NoModifier);
}

// A window whose paint draws many items and tests the input at every mask point.
class PlanOkno : public QObject {
public:
    static constexpr int kPrvku = 100000;
    int hloubka = 0, nejvetsiHloubka = 0, kreseb = 0, stisku = 0;
    std::vector<int> zastaveno;
    std::vector<bool> preruseno;
    std::atomic<int> postup{-1};
    std::atomic<bool> odeslano{false};
    bool cekatNaKlik = false;
    tPlatno platno;
    tZaznamovyCanvas *canvas;

    PlanOkno() {
        auto c = std::make_unique<tZaznamovyCanvas>(&platno);
        canvas = c.get();
        platno.NastavUniCanvas(std::move(c));
    }

    bool event(QEvent *e) override {
        switch (e->type()) {
        case QEvent::UpdateRequest:
            Kresli();
            return true;
        case QEvent::MouseButtonPress:
            ++stisku;
            EXPECT_EQ(hloubka, 0) << "input handled inside a paint";
            return true;
        default:
            return QObject::event(e);
        }
    }

    void Kresli() {
        ++hloubka;
        nejvetsiHloubka = std::max(nejvetsiHloubka, hloubka);
        ++kreseb;
        Grafika::tProbihaKresleni kresleni;
        bool prer = false;
        const int maska = Grafika::ZjistiMaskuKontrolyVstupu(kPrvku);
        int konec = -1;
        for (int i = 0; i < kPrvku; ++i) {
            if (i % 64 == 0) canvas->Vymaz();
            canvas->Line(i, 0, i, 1);
            postup.store(i);
            if (kreseb == 1 && i == 50)
                QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));  // a repaint asked meanwhile
            if (cekatNaKlik && i == 3000)
                while (!odeslano.load()) std::this_thread::yield();
            if (((i + 1) & maska) == 0 && Grafika::InputPending(this, prer)) {
                konec = i;
                break;
            }
        }
        zastaveno.push_back(konec);
        preruseno.push_back(prer);
        --hloubka;
    }
};

}  // namespace

TEST(Preruseni, KlikZastaviKresleniNaDalsimBoduMasky) {
    PlanOkno okno;
    okno.cekatNaKlik = true;
    // The click comes from outside while the loop runs.
    std::thread mys([&] {
        while (okno.postup.load() < 3000) std::this_thread::yield();
        QCoreApplication::postEvent(&okno, Klik(QEvent::MouseButtonPress));
        okno.odeslano.store(true);
    });
    okno.Kresli();
    mys.join();
    ASSERT_EQ(okno.zastaveno.size(), 1u);
    EXPECT_EQ(okno.zastaveno[0], 3071);  // the first mask point after item 3000 (mask 1023)
    EXPECT_TRUE(okno.preruseno[0]);
    EXPECT_EQ(okno.stisku, 0);  // held back while the picture was drawn

    // Afterwards the event loop runs the repaint asked meanwhile (interrupted again by the
    // still pending click) and then delivers the click once.
    for (int i = 0; i < 5; ++i) QCoreApplication::sendPostedEvents();
    EXPECT_EQ(okno.kreseb, 2);
    EXPECT_EQ(okno.nejvetsiHloubka, 1);
    EXPECT_EQ(okno.stisku, 1);
    ASSERT_EQ(okno.zastaveno.size(), 2u);
    EXPECT_EQ(okno.zastaveno[1], 1023);
    EXPECT_TRUE(okno.preruseno[1]);
}

TEST(Preruseni, KteryVstupPrerusi) {
    struct Pripad {
        const char *nazev;
        QEvent *udalost;
        bool prerusi;
    } pripady[] = {
        {"shift", new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier), false},
        {"caps lock", new QKeyEvent(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier), false},
        {"pause", new QKeyEvent(QEvent::KeyPress, Qt::Key_Pause, Qt::NoModifier), true},
        {"pismeno", new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"), true},
        {"pusteni leveho", Klik(QEvent::MouseButtonRelease), false},
        {"pusteni prostredniho", Klik(QEvent::MouseButtonRelease, Qt::MiddleButton), false},
        {"pusteni bocniho", Klik(QEvent::MouseButtonRelease, Qt::BackButton), true},
        {"dvojklik", Klik(QEvent::MouseButtonDblClick), true},
        {"kolecko", new QWheelEvent(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton,
                                    Qt::NoModifier, Qt::NoScrollPhase, false),
         true},
    };
    for (auto &p : pripady) {
        QObject okno;
        bool preruseno = false;
        {
            Grafika::tProbihaKresleni kresleni;
            QCoreApplication::postEvent(&okno, p.udalost);
            EXPECT_EQ(Grafika::InputPending(&okno, preruseno), p.prerusi) << p.nazev;
            EXPECT_EQ(preruseno, p.prerusi) << p.nazev;
        }
        QCoreApplication::sendPostedEvents();
        // Nothing is left over for the next picture.
        Grafika::tProbihaKresleni dalsi;
        bool znovu = false;
        EXPECT_FALSE(Grafika::InputPending(&okno, znovu)) << p.nazev;
    }
    // Input for another window does not stop this one.
    QObject tohle, jine;
    bool preruseno = false;
    Grafika::tProbihaKresleni kresleni;
    QCoreApplication::postEvent(&jine, Klik(QEvent::MouseButtonPress));
    EXPECT_FALSE(Grafika::InputPending(&tohle, preruseno));
    EXPECT_FALSE(preruseno);
}

TEST(Preruseni, NovyVstupVOkennimSystemu) {
    // Key codes as the X server numbers them: 50 left shift, 66 caps lock, 38 the letter a.
    std::array<uint8_t, 32> modifikatory{};
    auto drz = [](std::array<uint8_t, 32> &klavesy, int kod) { klavesy[kod / 8] |= uint8_t(1u << (kod % 8)); };
    drz(modifikatory, 50);
    drz(modifikatory, 66);
    constexpr uint16_t Leve = 1u << 8, Prave = 1u << 10;
    struct Pripad {
        const char *nazev;
        uint16_t tlacitkaPredtim, tlacitkaTed;
        std::vector<int> klavesyPredtim, klavesyTed;
        bool tlacitko, klavesa;
    } pripady[] = {
        {"nic", 0, 0, {}, {}, false, false},
        {"stisk leveho", 0, Leve, {}, {}, true, false},
        {"tazeni drzenym tlacitkem", Leve, Leve, {}, {}, false, false},
        {"dalsi tlacitko k drzenemu", Leve, Leve | Prave, {}, {}, true, false},
        {"pusteni", Leve, 0, {}, {}, false, false},
        {"pismeno", 0, 0, {}, {38}, false, true},
        {"drzene pismeno", 0, 0, {38}, {38}, false, false},
        {"shift", 0, 0, {}, {50}, false, false},
        {"caps lock a pismeno", 0, 0, {}, {66, 38}, false, true},
    };
    for (const auto &p : pripady) {
        Grafika::tStavVstupu predtim, ted;
        predtim.Tlacitka = p.tlacitkaPredtim;
        ted.Tlacitka = p.tlacitkaTed;
        for (int k : p.klavesyPredtim) drz(predtim.Klavesy, k);
        for (int k : p.klavesyTed) drz(ted.Klavesy, k);
        const auto v = Grafika::NovyVstup(predtim, ted, modifikatory);
        EXPECT_EQ(v.Tlacitko, p.tlacitko) << p.nazev;
        EXPECT_EQ(v.Klavesa, p.klavesa) << p.nazev;
    }
}
