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
#include "core/ui/VyberBarvy.h"
#include "dialogs/annotations/ui/NastaveniCary.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/ObjektNaZdiForm.h"
#include "dialogs/features/ui/ZnackyForm.h"
#include "elements/landscape/UzivatelskeZnacky.h"
#include "elements/structures/ObjektyNaZdi.h"
#include "elements/structures/Stavby.h"
#include "core/ConfigDat.h"
#include "plantdb/DrevinyDat.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"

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
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                        tKrokRegistrace::FormularePrvku, tKrokRegistrace::Sestavy>
        registrace;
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
        // The legend's plant categories take the letters its other controls leave, a Czech
        // one where a name holds no other.
        {kpVlozenaLegenda, "eKategorie0", "", Qt::Key_L, "", ""},
        {kpVlozenaLegenda, "eKategorie2", "", Qt::Key_J, "", ""},
        {kpVlozenaLegenda, "eKategorie4", "", Qt::Key_Y, "", ""},
        {kpVlozenaLegenda, "eKategorie5", "", Qt::Key_Eacute, "", ""},
        // The stone's long box of the edges in 3D.
        {kpKamen, "ePovolitDratene3D", "", Qt::Key_P, "", ""},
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

// The legend's plant categories in either language of the reports: each box shows its
// category's name as the reports print it, with a letter no other control of the dialog takes,
// and Alt with that letter ticks or unticks the box.
TEST(PismenaTlacitek, TheLegendsCategoriesTakeLettersOfTheirOwnInBothLanguages) {
    tZaznamDialogu zpravy;
    const tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                        tKrokRegistrace::FormularePrvku, tKrokRegistrace::Sestavy>
        registrace;
    struct tJazyk {
        int16_t puvodni = ConfigDat::Config().JazykSestavy;
        ~tJazyk() { ConfigDat::Config().JazykSestavy = puvodni; }
    } jazyk;
    for (const int16_t j : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(j);
        ConfigDat::Config().JazykSestavy = j;
        tPrvekSDialogem p(kpVlozenaLegenda);
        ASSERT_TRUE(p.prvek && p.dialog);
        p.dialog->show();
        p.dialog->activateWindow();
        ASSERT_TRUE(Cekani::Aktivni(p.dialog.get()));
        for (const QString &c : KontrolaOken::PismenaNaStrankach(p.dialog.get())) ADD_FAILURE() << c.toStdString();
        for (int i = 0; i < 7; ++i) {
            auto *b = p.dialog->findChild<QAbstractButton *>(QStringLiteral("eKategorie%1").arg(i));
            ASSERT_TRUE(b);
            EXPECT_EQ(KontrolaOken::BezMnemoniky(b->text()), DrevinyDat::DejNazevKategorie(i));
            const QChar pismeno = KontrolaOken::PismenoMnemoniky(b->text());
            ASSERT_FALSE(pismeno.isNull()) << b->text().toStdString();
            const bool predtim = b->isChecked();
            QSignalSpy kliknuto(b, &QAbstractButton::clicked);
            // A Czech letter is a key of the Czech keyboard, which the test's Latin table lacks:
            // the key is sent with its text.
            const auto klavesa = Qt::Key(pismeno.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, p.dialog.get(), klavesa, QString(pismeno), Qt::AltModifier);
            QTest::sendKeyEvent(QTest::Release, p.dialog.get(), klavesa, QString(pismeno), Qt::AltModifier);
            EXPECT_TRUE(b->isDown() || kliknuto.count() > 0) << "Alt+" << QString(pismeno).toStdString()
                                                             << " does not press " << b->text().toStdString();
            ASSERT_TRUE(Cekani::Dockej([&] { return kliknuto.count() > 0; }));
            EXPECT_NE(b->isChecked(), predtim);
        }
        p.dialog->reject();
    }
}

// The windows the element dialogs open (the wall objects, the symbol editors, the line, hatching
// and colour pickers), each page as the user turns it: every button, check box and radio button
// with a letter, no letter taken twice.
TEST(PismenaTlacitek, TheWindowsTheElementDialogsOpenGiveEachButtonALetterOfItsOwn) {
    tZaznamDialogu zpravy;
    tProjekt projekt;
    tStavba stavba(&projekt);
    const tVrchol v[4] = {{-2.5, -2.5, 0}, {-2.5, 2.5, 0}, {2.5, 2.5, 0}, {2.5, -2.5, 0}};
    stavba.OdstranCary();
    stavba.VytvorCaru(4, v, 0xF00B);
    tObjektyNaZdi objekty;
    tNormalniZnacka normalni;
    tFraktalniZnacka fraktalni;
    tObrazkovaZnacka obrazkova;
    tZnacky knihovna;

    TObjektNaZdiForm objekt;
    objekt.Nastav2(&stavba, 1.0, 0, 2.5, &objekty);
    TZnackyForm znacky(nullptr, &knihovna);
    TZnackaVyberTypuForm typ;
    TZnackaPopisForm popis;
    popis.NASTAV(&normalni);
    TZnackaNormForm editor;
    editor.Nastav(&normalni);
    TZnackaFraktForm fraktal;
    fraktal.Nastav(&fraktalni);
    TZnackaObrazkovaForm obrazek;
    obrazek.Nastav(&obrazkova);
    TZnackaNormPrvekForm prvekZnacky;
    TNastaveniCaryForm cara;
    TVyberSrafovaniForm srafovani;
    TVyberBarvyForm barva;
    const std::pair<QWidget *, const char *> okna[] = {
        {&objekt, "TObjektNaZdiForm"}, {&znacky, "TZnackyForm"},       {&typ, "TZnackaVyberTypuForm"},
        {&popis, "TZnackaPopisForm"},  {&editor, "TZnackaNormForm"},   {&fraktal, "TZnackaFraktForm"},
        {&obrazek, "TZnackaObrazkovaForm"}, {&prvekZnacky, "TZnackaNormPrvekForm"}, {&cara, "TNastaveniCaryForm"},
        {&srafovani, "TVyberSrafovaniForm"}, {&barva, "TVyberBarvyForm"},
    };
    QStringList chyby;
    for (const auto &[okno, jmeno] : okna) {
        okno->show();
        ASSERT_TRUE(Cekani::Ukazano(okno)) << jmeno;
        for (const QString &c : KontrolaOken::PismenaNaStrankach(okno)) chyby << QString::fromLatin1(jmeno) + QStringLiteral(": ") + c;
        okno->hide();
    }
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(QLatin1Char('\n')).toStdString();
}
