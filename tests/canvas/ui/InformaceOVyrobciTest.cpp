// The manufacturers' information forms offscreen: captions, links opened through the
// desktop (recorded by a URL handler), an empty e-mail, Escape and the close button.
#include "canvas/textury/VyrobciDat.h"
#include "canvas/ui/InformaceOVyrobci.h"
#include "common/Registrovano.h"

#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the manufacturers' information forms with simulated clicks and keys, and records links
// instead of opening them. The fixture routes https and mailto through QDesktopServices to the
// recorder, whose slot is called by name; this is why it needs Q_OBJECT and the moc include at the
// end. Each test then compares the recorded addresses with the form's texts and checks that
// closing deletes the form.
class tZaznamUrl : public QObject {
    Q_OBJECT
public:
    QList<QUrl> url;
public slots:
    void Otevri(const QUrl &u) { url << u; }
};

struct Formulare : testing::Test {
    tZaznamUrl zaznam;
    const tRegistrovano<tKrokRegistrace::InformaceOVyrobcich> registrace;
    void SetUp() override {
        QDesktopServices::setUrlHandler("https", &zaznam, "Otevri");
        QDesktopServices::setUrlHandler("mailto", &zaznam, "Otevri");
    }
    // The handlers are global and point to a member of this fixture, so they must be removed
    // before it is destroyed.
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
    }
};

}  // namespace

TEST_F(Formulare, TitulkyAOdkazy) {
    const struct {
        const char *id;
        const char *titulek;
    } pripady[] = {{"diton", "Informace o výrobci - DITON s.r.o."},
                   {"Herold", "Informace o výrobci - Herold"},
                   {"SATERNUS", "Informace o výrobci - Saternus"}};
    for (const auto &p : pripady) {
        // The ids are given in mixed case on purpose: the lookup ignores case.
        QWidget *w = VyrobciDat::VyrobciFactory().VytvorFormularSInformacemi(p.id);
        auto *f = qobject_cast<TInformaceOVyrobciForm *>(w);
        ASSERT_NE(f, nullptr) << p.id;
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(p.titulek));
        EXPECT_TRUE(f->eInfo->isReadOnly());
        EXPECT_FALSE(f->eInfo->toPlainText().isEmpty());
        f->show();
        zaznam.url.clear();
        f->eWeb->setText("  " + f->eWeb->text() + " ");  // opened trimmed
        QTest::mouseClick(f->eWeb, Qt::LeftButton);
        QTest::mouseClick(f->eEmail, Qt::LeftButton);
        QTest::mouseClick(f->imgLogo, Qt::LeftButton);  // switched off in the manufacturers' forms
        ASSERT_EQ(zaznam.url.size(), 2);
        EXPECT_EQ(zaznam.url[0].scheme(), "https");
        EXPECT_EQ(zaznam.url[0].toString(), f->eWeb->text().trimmed());
        EXPECT_EQ(zaznam.url[1].toString(), "mailto:" + f->eEmail->text());
        QPointer<QWidget> hlidac(f);
        QTest::mouseClick(f->btnZavrit, Qt::LeftButton);
        // The form is deleted through a posted event, and no event loop runs here to deliver it.
        // Without this call the QPointer would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(hlidac.isNull());  // closing frees the form
    }
    EXPECT_EQ(VyrobciDat::VyrobciFactory().VytvorFormularSInformacemi("ACME"), nullptr);
}

TEST_F(Formulare, PrazdnyEmailAEscape) {
    auto *f = new TInformaceOVyrobciForm;
    f->show();
    f->eEmail->setText("   ");
    f->eWeb->setText("https://x.example");
    QTest::mouseClick(f->eEmail, Qt::LeftButton);
    EXPECT_TRUE(zaznam.url.isEmpty());
    QTest::mouseClick(f->imgLogo, Qt::LeftButton);  // the base form's logo opens the web
    ASSERT_EQ(zaznam.url.size(), 1);
    f->eWeb->setText("");
    QTest::mouseClick(f->eWeb, Qt::LeftButton);
    // The count stays at 1 because an empty web address opens nothing, just like the e-mail made
    // only of blanks.
    EXPECT_EQ(zaznam.url.size(), 1);
    QPointer<QWidget> hlidac(f);
    QTest::keyClick(f, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hlidac.isNull());
}

#include "InformaceOVyrobciTest.moc"
