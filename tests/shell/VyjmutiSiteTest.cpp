// Cutting connected paths, junctions, paved areas, ponds and streams in the real plan window
// and taking the cut back with the keys: every element comes back byte for byte, with its
// links and its outline, and redo takes them away again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTest>
#include <cmath>
#include <functional>
#include <ostream>

#include "../project/PrikazyPomocne.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "elements/landscape/Komunikace.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "shell/ui/HlavniOkno.h"
#include "common/Cekani.h"

namespace {

template <typename T> T *Pridej(tProjekt *p, T *e, double x, double y) {
    e->SetIdPrvku(p->VsechnyPrvky.DejVolneIdPrvku());
    e->X = x;
    e->Y = y;
    p->VsechnyPrvky.Add(e);
    return e;
}

// A band along the given centre line (element coordinates), joined up as drawing it does.
template <typename T> T *Pas(tProjekt *p, T *e, std::vector<tVrchol> stred, double sirka) {
    Pridej(p, e, 0, 0);
    e->OdstranCary();
    e->VytvorCaru(int32_t(stred.size()), stred.data(), 0xF003);
    e->Sirka = sirka;
    e->Changed(chPresunBodu, 0, 0);
    return e;
}

// An element with the given lines as a project file brings it: nothing joined up anew.
template <typename T> T *Obrys(tProjekt *p, T *e, double x, double y, std::vector<tVrchol> v, uint32_t druh) {
    Pridej(p, e, x, y);
    e->OdstranCary();
    e->VytvorCaru(int32_t(v.size()), v.data(), druh);
    return e;
}

// What the user sees of the network: the links of each band end and the areas' and
// junctions' surfaces.
struct tStavSite {
    std::vector<std::pair<int32_t, int32_t>> konce;
    std::vector<double> plochy;
    bool operator==(const tStavSite &) const = default;
};
void PrintTo(const tStavSite &s, std::ostream *o) {
    *o << "ends";
    for (const auto &[z, k] : s.konce) *o << " " << z << "-" << k;
    *o << ", areas";
    for (double a : s.plochy) *o << " " << a;
}
tStavSite StavSite(tProjekt *p) {
    tStavSite s;
    for (int i = 0; i < p->VsechnyPrvky.Count(); ++i) {
        tObjektHT *e = p->VsechnyPrvky.GetItem(i);
        if (auto *k = dynamic_cast<tKomunikace0 *>(e)) s.konce.emplace_back(k->kr[0], k->kr[1]);
        if (dynamic_cast<tPlocha0 *>(e) || dynamic_cast<tKrizovatka *>(e))
            s.plochy.push_back(std::round(e->SpocitejPlochu() * 1000) / 1000);
    }
    return s;
}

class VyjmutiSite : public ::testing::Test {
protected:
    void SetUp() override {
        stareOkno = ZobrazeniForm::HlavniOkno();
        okno = std::make_unique<THlavniOkno>();
    }
    void TearDown() override {
        okno.reset();
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ZobrazeniForm::NastavHlavniOkno(stareOkno);
    }

    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::OknaPlanu> registrace;
    tZaznamDialogu dialogy;
    IHlavniOknoPlanu *stareOkno = nullptr;
    std::unique_ptr<THlavniOkno> okno;
};

} // namespace

TEST_F(VyjmutiSite, CutNetworkComesBackByteForByteWithCtrlZ) {
    okno->resize(1280, 800);
    okno->show();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    auto *plan = dynamic_cast<TZobrazeniForm *>(p->Okna().front());
    ASSERT_NE(plan, nullptr);

    // A junction with two paths, a third path running into a paved area, and a stream into a
    // pond; a lone path beside them that nothing links to.
    auto *k = Pridej(p, new tKrizovatka(p), 0, 0);
    auto *a = Pas(p, new tCesta(p), {{0, -10, 0}, {0, -2, 0}}, 2);
    auto *b = Pas(p, new tCesta(p), {{10, 0, 0}, {2, 0, 0}}, 2);
    auto *z = Pridej(p, new tZpevnenaPlocha(p), -20, 3);
    auto *cz = Pas(p, new tCesta(p), {{-20, -8, 0}, {-20, 0, 0}}, 1);
    auto *j = Pridej(p, new tJezirko(p), 20, 3);
    auto *s = Pas(p, new tPotok(p), {{20, -8, 0}, {20, 0, 0}}, 1);
    Pas(p, new tCesta(p), {{40, -8, 0}, {40, 8, 0}}, 1);
    k->Changed(chPresunBodu, 0, 0);
    z->Changed(chPresunBodu, 0, 0);
    j->Changed(chPresunBodu, 0, 0);
    ASSERT_EQ(a->kr[1], k->IdPrvku());
    ASSERT_EQ(b->kr[1], k->IdPrvku());
    ASSERT_EQ(cz->kr[1], z->IdPrvku());
    ASSERT_EQ(s->kr[1], j->IdPrvku());
    ASSERT_EQ(k->Cesty.size(), 2u);
    ASSERT_EQ(j->Cesty.size(), 1u);

    // As a read file holds them: a junction drawn on the bend of a path, and a stream whose
    // end lies in a pond, none of them joined to the others.
    auto *k2 = Obrys(p, new tKrizovatka(p), 13.4, 31.4, {{0, 0, 0}, {1.2, 0, 0}, {1.2, 1.2, 0}, {0, 1.2, 0}}, 0xF00B);
    auto *a2 = Obrys(p, new tCesta(p), 14, 30, {{0, 0, 0}, {0, 2, 0}, {-5, 2, 0}, {-5, 4, 0}}, 0xF003);
    auto *j2 = Obrys(p, new tJezirko(p), 17, 37,
                     {{0, 0, 0}, {5, -0.5, 0}, {6.5, 2.5, 0}, {3, 4.5, 0}, {-0.5, 3, 0}}, 0xF00B);
    auto *s2 = Obrys(p, new tPotok(p), 27, 41.5, {{0, 0, 0}, {-2, -1, 0}, {-4, -2, 0}}, 0xF003);
    ASSERT_GT(k2->SpocitejPlochu(), 1.4);

    const QByteArray pred = ProudSeznamu(p->VsechnyPrvky);
    const tStavSite sitPred = StavSite(p);
    const int pocet = p->VsechnyPrvky.Count();

    struct tPripad {
        const char *nazev;
        std::function<void()> vyber;
    };
    const tPripad pripady[] = {
        {"everything, Ctrl+Shift+A", [&] { QTest::keyClick(plan, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"the junction with its two paths", [&] {
             p->Select(k, plan, true);
             p->Select(a, plan, false);
             p->Select(b, plan, false);
         }},
        {"the pond and its stream", [&] {
             p->Select(j, plan, true);
             p->Select(s, plan, false);
         }},
        {"the pond and the stream as read", [&] {
             p->Select(j2, plan, true);
             p->Select(s2, plan, false);
         }},
        {"the junction on the bend and its path", [&] {
             p->Select(a2, plan, true);
             p->Select(k2, plan, false);
         }},
        {"the junction alone", [&] { p->Select(k, plan, true); }},
        {"a path ending at the junction", [&] { p->Select(a, plan, true); }},
        {"the stream alone", [&] { p->Select(s, plan, true); }},
        {"the pond alone", [&] { p->Select(j, plan, true); }},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        c.vyber();
        ASSERT_GT(p->Vyber.Count(), 0);
        const int vybrano = p->Vyber.Count();
        QApplication::processEvents();
        const QStringList panePred = okno->RadkyInformaci();
        EXPECT_TRUE(panePred.value(3).startsWith(QStringLiteral("(%1)").arg(vybrano)) || vybrano == 1)
            << panePred.value(3).toStdString();
        EXPECT_NE(panePred.value(5), QStringLiteral("-"));
        QTest::keyClick(plan, Qt::Key_X, Qt::ControlModifier);
        ASSERT_EQ(p->VsechnyPrvky.Count(), pocet - vybrano);
        const QByteArray po = ProudSeznamu(p->VsechnyPrvky);
        QTest::keyClick(plan, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(StavSite(p), sitPred);
        EXPECT_EQ(ProudSeznamu(p->VsechnyPrvky), pred);
        // What came back is what was selected, each element once: the information pane
        // names and sums the same selection.
        EXPECT_EQ(p->Vyber.Count(), vybrano);
        QApplication::processEvents();
        const QStringList panePo = okno->RadkyInformaci();
        EXPECT_EQ(panePo.value(3), panePred.value(3));
        EXPECT_EQ(panePo.value(5), panePred.value(5));
        QTest::keyClick(plan, Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_EQ(ProudSeznamu(p->VsechnyPrvky), po);
        QTest::keyClick(plan, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(ProudSeznamu(p->VsechnyPrvky), pred);
        EXPECT_EQ(StavSite(p), sitPred);
        p->Deselect(plan);
    }
    EXPECT_TRUE(dialogy.zaznamy.empty());
    p->Zaviram_Neukladat = true;
}
