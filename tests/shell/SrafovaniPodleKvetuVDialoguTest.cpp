// "Šrafování podle barvy květů..." in the dialog of a plant, a flower, a bed and a row
// planting: the picker's answer stays in the element's dialog. Storno on the element's dialog
// leaves the saved project byte for byte; its OK stores the cover and the white ratio the
// project proposes next time together with the element's hatching (an element with no
// flowering colour keeps its own), in one undo step that Ctrl+Z takes back byte for byte and
// Alt+Backspace brings again.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "ZahradaVHlavnimOkne.h"
#include "common/Cekani.h"
#include "common/UlozenyProjekt.h"
#include "project/KodyPrvku.h"

namespace {

// The button brought into view as the user does: each tab on the way to it clicked.
void UkazTlacitko(QWidget *b) {
    std::vector<std::pair<QTabWidget *, int>> zalozky;
    for (QWidget *w = b; w; w = w->parentWidget())
        if (auto *tw = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (const int i = tw->indexOf(w); i >= 0) zalozky.emplace_back(tw, i);
    for (auto it = zalozky.rbegin(); it != zalozky.rend(); ++it) {
        QTabBar *lista = it->first->tabBar();
        QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(it->second).center());
    }
}

}  // namespace

TEST(SrafovaniPodleKvetuVDialogu, PickersAnswerIsStoredOnlyByTheElementsOk) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    tProjekt *p = z.Projekt;
    const struct {
        const char *nazev;
        tKodPrvku kod;
    } druhy[] = {
        {"plant", kpRostlina},
        {"flower", kpKvetina},
        {"bed", kpZahon},
        {"row planting", kpRadovaVysadba},
    };
    int sBarvou = 0;
    for (const auto &druh : druhy) {
        SCOPED_TRACE(druh.nazev);
        IFormularOkna *okno = nullptr;
        tObjektHT *prvek = nullptr;
        for (const auto &o : z.Okna) {
            tPrvky *s = o.okno->Okno().Prvky;
            for (int i = 0; s && i < s->Count() && !prvek; ++i)
                if (tObjektHT *e = s->GetItem(i); e && e->WhoAmI(nullptr, p) == uint16_t(druh.kod)) prvek = e;
            if (prvek) {
                okno = o.okno;
                break;
            }
        }
        if (!prvek) continue;
        const bool kvete = prvek->DejHlavniBarvuKveteniBgra(p) != 0;
        sBarvou += kvete;
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(ok ? "OK" : "Storno");
            ASSERT_TRUE(z.Aktivuj(okno));
            p->Deselect(okno);
            p->Select(prvek, okno, true);
            QCoreApplication::processEvents();
            const QByteArray pred = z.Ulozeno();
            const tStavUndo krokyPred(*p);
            const float krytiPred = p->MinuleSrafovaniPodleBarvyKvetuKryti;
            bool vybrano = false;
            z.Vnorene = [&](QDialog &v) {
                if (!v.inherits("TSrafovaniPodleBarvyKvetuForm")) return false;
                auto *kryti = v.findChild<QComboBox *>(QStringLiteral("eKryti"));
                if (!kryti || !kryti->lineEdit()) return false;
                const QString novy = kryti->currentText() == QStringLiteral("35") ? QStringLiteral("45") : QStringLiteral("35");
                QTest::mouseClick(kryti->lineEdit(), Qt::LeftButton);
                kryti->lineEdit()->selectAll();
                QTest::keyClicks(kryti->lineEdit(), novy);
                tZahradaVHlavnimOkne::KlikniOk(v);
                vybrano = v.result() == QDialog::Accepted;
                return true;
            };
            const int otevreno = z.Spust(QStringLiteral("aUpravitVlastnosti"), [&](QDialog &d) {
                auto *b = d.findChild<QPushButton *>(QStringLiteral("bSrafovaniPodleBarvyKvetu"));
                if (b) {
                    UkazTlacitko(b);
                    EXPECT_TRUE(b->isVisible() && b->isEnabled());
                    QTest::mouseClick(b, Qt::LeftButton);
                } else {
                    ADD_FAILURE() << "the dialog has no \"Šrafování podle barvy květů...\"";
                }
                // Until the element's dialog is answered the project keeps what it proposed.
                EXPECT_TRUE(z.Ulozeno() == pred) << UlozenyProjekt::Rozdil(*z.Projekt, z.Ulozeno(), pred).toStdString();
                if (ok) tZahradaVHlavnimOkne::KlikniOk(d);
                else if (QPushButton *storno = tZahradaVHlavnimOkne::Tlacitko(d, QStringLiteral("Storno")))
                    QTest::mouseClick(storno, Qt::LeftButton);
                if (d.isVisible()) d.reject();
            });
            z.Vnorene = {};
            ASSERT_EQ(otevreno, 1);
            ASSERT_TRUE(vybrano) << "the picker did not take a new cover";
            const QByteArray po = z.Ulozeno();
            if (!ok) {
                // Storno: nothing is kept.
                EXPECT_TRUE(po == pred) << UlozenyProjekt::Rozdil(*z.Projekt, po, pred).toStdString();
                EXPECT_FALSE(krokyPred.VzalKrok(*p));
                EXPECT_EQ(p->MinuleSrafovaniPodleBarvyKvetuKryti, krytiPred);
                continue;
            }
            // OK: the picker's answer is the project's proposal for next time, also where the
            // element has no flower colour to hatch with (and keeps its hatching).
            EXPECT_TRUE(po != pred) << "OK with a new cover left the saved project as it was";
            EXPECT_NE(p->MinuleSrafovaniPodleBarvyKvetuKryti, krytiPred);
            EXPECT_EQ(p->UndoZaznamy.AktPozice, krokyPred.pozice + 1);
            EXPECT_EQ(z.Hlavni->TextPanelu(QStringLiteral("Zmeneno")), QStringLiteral("Změněn"));
            z.Spust(QStringLiteral("aUndo"));
            EXPECT_TRUE(z.Ulozeno() == pred) << UlozenyProjekt::Rozdil(*z.Projekt, z.Ulozeno(), pred).toStdString();
            z.Spust(QStringLiteral("aRedo"));
            EXPECT_TRUE(z.Ulozeno() == po) << UlozenyProjekt::Rozdil(*z.Projekt, z.Ulozeno(), po).toStdString();
        }
    }
    EXPECT_GT(sBarvou, 0) << "no element of the sample garden flowers: the step goes untested";
}
