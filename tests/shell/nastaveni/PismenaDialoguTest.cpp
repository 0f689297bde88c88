// The settings dialogs as a keyboard-first user drives them: on the page shown, Alt with the
// letter a caption underlines presses its button or turns its choice, and only that one.
#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "common/Cekani.h"
#include "common/KontrolaOken.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "core/Slozky.h"
#include "project/KodyPrikazu.h"
#include "project/Projekt.h"
#include "shell/ui/nastaveni/ConfigForm.h"
#include "shell/ui/nastaveni/MaleDialogyProjektu.h"
#include "shell/ui/nastaveni/NastaveniForm.h"
#include "shell/ui/nastaveni/RastrForm.h"
#include "shell/ui/nastaveni/ZavlahyOznaceni.h"

namespace {

struct PismenaDialogu_ : ::testing::Test {
    tZaznamDialogu zpravy;
    QTemporaryDir slozka;
    tConfig puvodni = ConfigDat::Config();
    QString puvodniSlozka = SlozkaKonfigurace;
    tProjekt p;

    PismenaDialogu_() { SlozkaKonfigurace = slozka.path() + u'/'; }
    ~PismenaDialogu_() override {
        ConfigDat::Config() = puvodni;
        SlozkaKonfigurace = puvodniSlozka;
    }
};

// Turns to the page holding the control as the user does, by a click on its tab.
void OtocNaStrankuPismen(QWidget *ovladac) {
    for (QWidget *w = ovladac; w && w->parentWidget(); w = w->parentWidget()) {
        auto *karty = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget());
        if (!karty || karty->indexOf(w) < 0) continue;
        QTabBar *lista = karty->tabBar();
        QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(karty->indexOf(w)).center());
        ASSERT_EQ(karty->currentWidget(), w);
    }
}

} // namespace

TEST_F(PismenaDialogu_, AltWithTheUnderlinedLetterPressesTheButton) {
    using tVyrobce = std::function<std::unique_ptr<QDialog>(tProjekt &)>;
    const tVyrobce rastr = [](tProjekt &pr) {
        auto f = std::make_unique<TRastrForm>();
        f->Nastav(&pr);
        return std::unique_ptr<QDialog>(std::move(f));
    };
    const tVyrobce program = [](tProjekt &) { return std::unique_ptr<QDialog>(std::make_unique<TConfigForm>()); };
    const tVyrobce projekt = [](tProjekt &pr) {
        auto f = std::make_unique<TNastaveniForm>();
        f->Nastav(&pr, pkNastaveniProjektu, toPudorys);
        return std::unique_ptr<QDialog>(std::move(f));
    };
    const tVyrobce zavlahy = [](tProjekt &pr) {
        auto f = std::make_unique<TZavlahyOznaceniForm>();
        f->Nastav(&pr);
        return std::unique_ptr<QDialog>(std::move(f));
    };
    const tVyrobce pasma = [](tProjekt &pr) {
        auto f = std::make_unique<TOchrannaPasmaForm>();
        f->Nastav(&pr.Vykres.OchrannaPasma);
        return std::unique_ptr<QDialog>(std::move(f));
    };
    const struct {
        const char *dialog;
        const tVyrobce *vyrob;
        const char *ovladac;
    } pripady[] = {
        {"grid", &rastr, "Odlis1"},                      // "každá 5."
        {"grid", &rastr, "eOdlisitVelikosti"},           // "větší tečky"
        {"grid", &rastr, "eZobrazitVPopredi1"},
        {"program settings", &program, "eBublinkovaNapoveda"},
        {"program settings", &program, "eJazykSestavy1"},
        {"program settings", &program, "eLeve3D1"},      // beside the plan's group of the same words
        {"program settings", &program, "aPropojeni2"},   // three buttons of one caption
        {"program settings", &program, "eOpenGL_WrongPixelTransferHw"},
        {"project settings", &projekt, "xVykacene2"},
        {"project settings", &projekt, "aOblohaAZeme"},
        {"project settings", &projekt, "eZemeTyp1"},
        {"irrigation labels", &zavlahy, "ePotrubiDelka"},
        {"protection zones", &pasma, "eZobrazitOchrannaPasma"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(std::string(c.dialog) + " / " + c.ovladac);
        std::unique_ptr<QDialog> d = (*c.vyrob)(p);
        d->show();
        ASSERT_TRUE(Cekani::Aktivni(d.get()));
        auto *b = d->findChild<QAbstractButton *>(QString::fromLatin1(c.ovladac));
        ASSERT_NE(b, nullptr);
        OtocNaStrankuPismen(b);
        ASSERT_TRUE(b->isVisible());
        const QChar pismeno = KontrolaOken::PismenoMnemoniky(b->text());
        ASSERT_FALSE(pismeno.isNull()) << "no underlined letter: " << b->text().toStdString();
        ASSERT_LT(pismeno.unicode(), 128) << b->text().toStdString();
        // A radio button already chosen would not show the key's effect.
        ASSERT_FALSE(qobject_cast<QRadioButton *>(b) && b->isChecked());
        const bool pred = b->isChecked();
        QSignalSpy kliknuti(b, &QAbstractButton::clicked);
        QTest::keyClick(d.get(), pismeno.toLatin1(), Qt::AltModifier);
        // The key presses the button and lets go of it a moment later; a letter two controls
        // share would only move the focus.
        EXPECT_EQ_EVENTUALLY(kliknuti.count(), 1);
        if (b->isCheckable()) EXPECT_NE(b->isChecked(), pred);
        d->reject();
    }
    EXPECT_TRUE(zpravy.zaznamy.empty()) << zpravy.Texty().join(u'|').toStdString();
}
