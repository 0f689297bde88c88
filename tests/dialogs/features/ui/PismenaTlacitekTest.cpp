// The underlined letters of the element dialogs' buttons, check boxes and radio buttons do what
// the user reads: Alt with the letter, pressed on the open dialog, clicks the button, ticks or
// unticks the box, chooses the radio button.
#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "common/Cekani.h"
#include "common/KontrolaOken.h"
#include "common/PrvekSDialogem.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "project/KodyPrvku.h"

namespace {

struct tPismenoTlacitka {
    int16_t druh;       // the element whose dialog opens
    const char *kde;    // the object name of the button, or of the group that holds it
    const char *text;   // the caption as the user reads it, to find a button of a group
    Qt::Key klavesa;    // the letter the caption underlines
    const char *pole;   // a field the click fills, or none
    const char *hodnota;
};

// The button of a case: by its name, or by its caption within the named group.
QAbstractButton *TlacitkoPripadu(QDialog *d, const tPismenoTlacitka &c) {
    QObject *kde = d->findChild<QObject *>(QLatin1String(c.kde));
    if (!kde) return nullptr;
    if (!*c.text) return qobject_cast<QAbstractButton *>(kde);
    for (QAbstractButton *b : kde->findChildren<QAbstractButton *>())
        if (KontrolaOken::BezMnemoniky(b->text()) == QString::fromUtf8(c.text)) return b;
    return nullptr;
}

} // namespace

TEST(PismenaTlacitek, AltWithTheUnderlinedLetterPressesTheButtonOfTheDialog) {
    tZaznamDialogu zpravy;
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::FormularePrvku> registrace;
    const tPismenoTlacitka pripady[] = {
        // A check box and the radio buttons of the text's two alignments, which share a caption.
        {kpVolnyText, "eOriznout", "", Qt::Key_J, "", ""},
        {kpVolnyText, "eZarovnaniX", "na střed", Qt::Key_A, "", ""},
        {kpVolnyText, "eZarovnaniY", "na střed", Qt::Key_D, "", ""},
        // A push button that fills a field: the stone's new random number.
        {kpKamen, "aVymysletRndSeed", "", Qt::Key_L, "", ""},
        // The print view's size buttons, told apart by a digit of the width.
        {kpPohledVTisku, "aVelikost150x100", "", Qt::Key_5, "eSirka", "150"},
        {kpPohledVTisku, "aVelikost90x60", "", Qt::Key_9, "eSirka", "90"},
        // The cross-section's multiples: Alt+0 is "x 10".
        {kpPrurezTerenemVTisku, "aPrevyseni10", "", Qt::Key_0, "", ""},
        // A fence's check box, and the radio buttons of the fill its two dialogs share.
        {kpPodezdenyPlot, "eRovnomerne", "", Qt::Key_R, "", ""},
        {kpPlot, "eMaterialPole", "plná plocha", Qt::Key_N, "", ""},
        // The roof kinds of a building, and a path's check box.
        {kpJinaStavba, "eTyp", "zaoblená - poloviční elipsa", Qt::Key_Z, "", ""},
        {kpCesta, "eNeprichytavat0", "", Qt::Key_Z, "", ""},
    };
    for (const tPismenoTlacitka &c : pripady) {
        SCOPED_TRACE(std::string(KodyPrvku::NajdiDruh(c.druh)->Trida) + " " + c.kde + " " + c.text);
        tPrvekSDialogem p(c.druh);
        ASSERT_TRUE(p.prvek && p.dialog);
        p.dialog->show();
        p.dialog->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(p.dialog.get()));
        QAbstractButton *b = TlacitkoPripadu(p.dialog.get(), c);
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isVisible() && b->isEnabled());
        // A radio button that is on already cannot show the key: the other one is chosen first.
        if (b->isCheckable() && b->autoExclusive() && b->isChecked()) {
            for (QAbstractButton *jiny : b->parentWidget()->findChildren<QAbstractButton *>())
                if (jiny != b && jiny->autoExclusive()) {
                    QTest::mouseClick(jiny, Qt::LeftButton);
                    break;
                }
            ASSERT_FALSE(b->isChecked());
        }
        QLineEdit *pole = *c.pole ? p.dialog->findChild<QLineEdit *>(QLatin1String(c.pole)) : nullptr;
        if (pole) pole->clear();
        const bool predtim = b->isChecked();
        QSignalSpy kliknuto(b, &QAbstractButton::clicked);
        QTest::keyClick(p.dialog.get(), c.klavesa, Qt::AltModifier);
        // The key presses the button down at once (it comes up a moment later, as clicked):
        // a letter no control takes, or two controls take, leaves it up.
        EXPECT_TRUE(b->isDown() || kliknuto.count() > 0) << "Alt+" << QKeySequence(c.klavesa).toString().toStdString()
                                                         << " does not press " << b->text().toStdString();
        if (!b->isDown() && kliknuto.isEmpty()) {
            p.dialog->reject();
            continue;
        }
        ASSERT_TRUE(Cekani::Dockej([&] { return kliknuto.count() > 0; }));
        EXPECT_EQ(kliknuto.count(), 1);
        if (b->isCheckable()) EXPECT_NE(b->isChecked(), predtim);
        if (pole) EXPECT_EQ(pole->text(), QString::fromUtf8(c.hodnota));
        p.dialog->reject();
    }
}
