// The settings dialogs as the user reaches them from the main window: "&Možnosti..." opens
// the program settings, and a project opened with notes to show shows them (blank notes not).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#include "../FormularOknaZaznam.h"
#include "Pomocne.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "project/SluzbyProjektu.h"
#include "project/SouborProjektu.h"
#include "shell/AutoLoaded.h"
#include "shell/ui/AutoLoadForm.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/nastaveni/ConfigForm.h"
#include "shell/ui/nastaveni/MaleDialogyProjektu.h"

using namespace NastaveniTest;

namespace {
// The legend's and the guide lines' records belong to subsystems this suite does not need;
// a record of one number stands in for them so that project files can be written and read.
struct tZaznamCislo : tZaznamProjektu {
    int32_t hodnota = 0;
    // Must stay in step with Get: both handle exactly one int32_t, so whatever follows this record
    // in the project stream is read from the right place.
    void Put(TStream &s) const override { WriteValue<int32_t>(s, hodnota); }
    void Get(TStream &s) override { hodnota = ReadValueStrict<int32_t>(s); }
};

class HlavniOknoNastaveni : public ::testing::Test {
protected:
    // The window is made last, once the factories, records and dialogs it may reach are in place.
    void SetUp() override {
        koren = dir.path() + "/";
        tTvurceOken t;
        t.Kod = [](IFormularOkna *) { return int16_t(kKodOknaPudorys); };
        // Put writes nothing for a form, so Get must not read from the stream either; it just
        // makes a new form.
        t.Put = [](IFormularOkna *, TStream &) {};
        t.Get = [this](tProjekt *p, int16_t, TStream &) { return Novy(p); };
        t.Novy = [this](tProjekt *p) { return Novy(p); };
        puvodniTvurce = SouborProjektu::RegistrujTvurceOken(t);
        registraceRostlin.emplace();
        using D = tDruhZaznamuProjektu;
        for (D d : {D::Legenda, D::VodiciCary})
            stare.push_back({d, SluzbyProjektu::RegistrujZaznam(d, [](tProjekt *) { return std::make_unique<tZaznamCislo>(); })});
        predchoziDialogy = DialogyProjektu::Nastav(&dialogy);
        okno = std::make_unique<THlavniOkno>();
    }
    // Undoes SetUp in reverse: the window goes first, while the dialogs and factories it was made
    // with are still registered.
    void TearDown() override {
        okno.reset();
        DialogyProjektu::Nastav(predchoziDialogy);
        for (auto &[d, t] : stare) SluzbyProjektu::RegistrujZaznam(d, t);
        registraceRostlin.reset();
        SouborProjektu::RegistrujTvurceOken(puvodniTvurce);
    }
    // The caller gets a bare pointer; the form stays owned by formulare. Growth of the vector
    // moves only the unique_ptrs, so pointers handed out earlier remain valid.
    IFormularOkna *Novy(tProjekt *p) {
        formulare.push_back(std::make_unique<tZaznamovyFormular>(p, toPudorys));
        return formulare.back().get();
    }
    // Writes a project with one form to a file in the temporary folder and returns its full path.
    // The QFile closes on return, so the content is complete before the caller opens or renames
    // it. A failed open is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    QString UlozProjekt(const QString &nazev, const QString &poznamky, bool zobrazit) {
        tProjekt p;
        p.Vykres.Poznamky = poznamky;
        p.Vykres.PoznamkyZobrazitPoOtevreni = zobrazit;
        tZaznamovyFormular f(&p, toPudorys);
        TMemoryStream m;
        p.Put(m);
        f.Uvolni();
        QFile soubor(koren + nazev);
        EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(m.Memory(), m.Size());
        return koren + nazev;
    }
    // The notes windows open now; each is closed after its text is taken.
    QStringList OtevrenePoznamky() {
        QStringList texty;
        // topLevelWidgets() returns a list of its own, so closing windows inside the loop does not
        // disturb it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = dynamic_cast<TPoznamkyKProjektuForm *>(w); f && f->isVisible()) {
                texty << f->ePoznamky->toPlainText();
                f->close();
            }
        // Carries out deletions that closing has only posted, so no closed window lingers into the
        // next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return texty;
    }

    QTemporaryDir dir;
    QString koren;
    tZaznamDialogu zpravy;
    tDialogyPlanu dialogy;
    IDialogyProjektu *predchoziDialogy = nullptr;
    tTvurceOken puvodniTvurce;
    // Optional, so that the registration starts and ends at chosen points of SetUp and TearDown
    // rather than with the fixture object.
    std::optional<tRegistrovano<tKrokRegistrace::RostlinyProjektu>> registraceRostlin;
    std::vector<std::pair<tDruhZaznamuProjektu, tTvurceZaznamu>> stare;
    std::vector<std::unique_ptr<tZaznamovyFormular>> formulare;
    std::unique_ptr<THlavniOkno> okno;
};
} // namespace

TEST_F(HlavniOknoNastaveni, OptionsOpenTheProgramSettings) {
    const tConfig puvodni = ConfigDat::Config();
    // Shows that the handler really ran; without it the test would also pass if no dialog opened.
    bool videl = false;
    Ovladej<TConfigForm>([&](TConfigForm *d) {
        videl = true;
        EXPECT_EQ(d->windowTitle(), "Nastavení programu");
        Klikni(d->btnStorno);
    });
    okno->ProvedAkci(QStringLiteral("aMoznosti"));
    EXPECT_TRUE(videl);
    EXPECT_EQ(ConfigDat::Config().SirkaMonitoru, puvodni.SirkaMonitoru);
}

TEST_F(HlavniOknoNastaveni, NotesShowAfterOpeningWhenAskedAndNotBlank) {
    // Each call meets a different condition: blank text with the flag set, text with the flag off,
    // then both satisfied.
    okno->FileOpen0(UlozProjekt("prazdne.prj", "  \n ", true), false);
    EXPECT_TRUE(OtevrenePoznamky().isEmpty());
    okno->FileOpen0(UlozProjekt("nechtene.prj", "Skryté", false), false);
    EXPECT_TRUE(OtevrenePoznamky().isEmpty());
    okno->FileOpen0(UlozProjekt("poznamky.prj", "Sousedův ořešák", true), false);
    EXPECT_EQ(OtevrenePoznamky(), QStringList{"Sousedův ořešák"});
    EXPECT_TRUE(zpravy.zaznamy.empty());
}

// A project recovered at the start from the copy a crashed run left shows its notes as one
// opened from its file does: the user clicks "Pokračovat" in the recovery dialog.
TEST_F(HlavniOknoNastaveni, NotesShowAfterRecoveringACopyWhenAsked) {
    const QString puvodniAutoSave = SlozkaAutoSave;
    SlozkaAutoSave = koren + "autosave/";
    ASSERT_TRUE(QDir().mkpath(SlozkaAutoSave));
    struct {
        const char *kopie, *poznamky;
        bool zobrazit;
        QStringList ocekavano;
    } pripady[] = {
        {"ABCDEFGH - zahrada.!prj", "Pozor na kabel u plotu", true, {"Pozor na kabel u plotu"}},
        {"IJKLMNOP - skryte.!prj", "Skryté", false, {}},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.kopie);
        // A fresh window for each case, as the recovery is started by its PoPrvnimZobrazeni.
        okno = std::make_unique<THlavniOkno>();
        const QString soubor = UlozProjekt("kopie.tmp", c.poznamky, c.zobrazit);
        ASSERT_TRUE(QFile::rename(soubor, SlozkaAutoSave + c.kopie));
        zpravy.odpovedi = {1};  // Ano: open every checked copy
        bool videl = false;
        Ovladej<TAutoLoadForm>([&](TAutoLoadForm *f) {
            videl = true;
            QTest::mouseClick(f->bPokracovat, Qt::LeftButton);
        });
        okno->PoPrvnimZobrazeni();
        EXPECT_TRUE(videl);
        ASSERT_EQ(okno->PocetProjektu(), 1);
        EXPECT_EQ(OtevrenePoznamky(), c.ocekavano);
        okno.reset();
        // A copy left here would still be in the folder on the next pass, which expects exactly
        // one project.
        QFile::remove(SlozkaAutoSave + c.kopie);
    }
    AutoLoaded::Drz(QString());
    // The folder is a global, so it is restored for later tests.
    SlozkaAutoSave = puvodniAutoSave;
}
