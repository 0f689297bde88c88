// Opening projects: the command line, the hand-off, files already open, the untouched first
// project, new projects through the window maker; the first show's rules.
#include <gtest/gtest.h>
#include <functional>
#include <optional>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QFileSystemModel>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QLockFile>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QSysInfo>
#include <QPushButton>
#include <QTest>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <utility>

#include "FormularOknaZaznam.h"
#include "common/Cekani.h"
#include "common/KontrolaOken.h"
#include "common/ZaznamDialogu.h"
#include "core/ConfigDat.h"
#include "core/Kodovani.h"
#include "core/HtwIniUtil.h"
#include "core/NavrhSouboru.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/ui/QtDialogy.h"
#include "project/SluzbyProjektu.h"
#include "project/SouborProjektu.h"
#include "project/prikazy/SchrankaPrvku.h"
#include "shell/SlozkyProgramu.h"
#include "plantdb/ZaznamyRostlinProjektu.h"
#include "shell/NedavneSoubory.h"
#include "shell/AutoLoaded.h"
#include "shell/ui/AutoLoadForm.h"
#include "shell/ui/OProgramuForm.h"
#include "shell/ui/OdeslaniInformaciForm.h"
#include "shell/ui/UvodniObrazovkaForm.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ZaznamHlaseni.h"
#include "shell/ui/Aplikace.h"
#include "common/Registrovano.h"
#include "common/ZaPripadu.h"

using namespace Qt::StringLiterals;

namespace {

// The legend's and the guide lines' records belong to subsystems this suite does not link;
// a record of one number stands in for them so that project files can be written and read.
struct tZaznamCislo : tZaznamProjektu {
    int32_t hodnota = 0;
    void Put(TStream &s) const override { WriteValue<int32_t>(s, hodnota); }
    void Get(TStream &s) override { hodnota = ReadValueStrict<int32_t>(s); }
};

class HlavniOknoSoubory : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings of this process only: whether the start shows a window depends on
        // them, and test processes run side by side.
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, nastaveni.path());
        ASSERT_TRUE(dir.isValid());
        koren = dir.path() + "/";
        puvodniProjekty = SlozkaProjektu;
        SlozkaProjektu = koren;
        // The plan windows come from this maker: each a recording window on its project.
        tTvurceOken t;
        t.Kod = [](IFormularOkna *) { return int16_t(kKodOknaPudorys); };
        t.Put = [](IFormularOkna *, TStream &) {};
        t.Get = [this](tProjekt *p, int16_t, TStream &) { return Novy(p); };
        t.Novy = [this](tProjekt *p) { return Novy(p); };
        puvodniTvurce = SouborProjektu::RegistrujTvurceOken(t);
        // A project file holds the plant records; their makers come from the databank.
        registraceRostlin.emplace();
        using D = tDruhZaznamuProjektu;
        for (D d : {D::Legenda, D::VodiciCary})
            stare.push_back({d, SluzbyProjektu::RegistrujZaznam(d, [](tProjekt *) { return std::make_unique<tZaznamCislo>(); })});
        okno = std::make_unique<THlavniOkno>();
    }
    void TearDown() override {
        okno.reset();
        for (auto f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        for (auto &[d, t] : stare) SluzbyProjektu::RegistrujZaznam(d, t);
        registraceRostlin.reset();
        SouborProjektu::RegistrujTvurceOken(puvodniTvurce);
        SlozkaProjektu = puvodniProjekty;
    }
    std::optional<tRegistrovano<tKrokRegistrace::RostlinyProjektu>> registraceRostlin;
    IFormularOkna *Novy(tProjekt *p) {
        formulare.push_back(std::make_unique<tZaznamovyFormular>(p, toPudorys));
        return formulare.back().get();
    }
    // A project file with one plan window, written by the project's own writer.
    QString UlozProjekt(const QString &nazev, int oken = 1) {
        tProjekt p;
        std::vector<std::unique_ptr<tZaznamovyFormular>> f;
        for (int i = 0; i < oken; ++i) f.push_back(std::make_unique<tZaznamovyFormular>(&p, toPudorys));
        TMemoryStream m;
        p.Put(m);
        for (auto &o : f) o->Uvolni();
        QFile soubor(koren + nazev);
        EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(m.Memory(), m.Size());
        return koren + nazev;
    }

    QTemporaryDir nastaveni;
    QTemporaryDir dir;
    QString koren, puvodniProjekty;
    tTvurceOken puvodniTvurce;
    std::vector<std::pair<tDruhZaznamuProjektu, tTvurceZaznamu>> stare;
    tZaznamDialogu dialogy;
    std::vector<std::unique_ptr<tZaznamovyFormular>> formulare;
    std::unique_ptr<THlavniOkno> okno;
};

TEST_F(HlavniOknoSoubory, NewProjectOpensAPlanWindowThroughTheMaker) {
    okno->ProvedAkci(u"aNovyProjekt"_s);
    okno->ProvedAkci(u"aNovyProjekt"_s);
    ASSERT_EQ(okno->PocetProjektu(), 2);
    EXPECT_EQ(okno->Projekt(0)->NazevSouboru, u"Projekt 1"_s);
    EXPECT_EQ(okno->Projekt(1)->NazevSouboru, u"Projekt 2"_s);
    EXPECT_FALSE(okno->Projekt(1)->Zmeneno());
    ASSERT_EQ(okno->SeznamOken().size(), 2u);
    EXPECT_EQ(okno->AktivniOkno(), okno->SeznamOken().back());
    EXPECT_TRUE(okno->Akce(u"aUlozit"_s)->isEnabled());
    // Without a maker no project comes and nothing is said.
    SouborProjektu::RegistrujTvurceOken({});
    okno->NovyProjekt();
    EXPECT_EQ(okno->PocetProjektu(), 2);
    EXPECT_TRUE(dialogy.zaznamy.empty());
}

// The timers as the running window fires them: all four run from the start. The autosave
// one writes one copy per project however many windows show it, keeps the copy's name from
// one interval to the next, and writes nothing when the interval is 0 or no window is open.
QTimer *Casovac(THlavniOkno &okno, int interval) {
    for (QTimer *t : okno.findChildren<QTimer *>())
        if (t->interval() == interval && t->isActive() && !t->isSingleShot()) return t;
    return nullptr;
}

TEST_F(HlavniOknoSoubory, AutosaveTimerWritesOneCopyPerProjectAndNothingAtZero) {
    QTemporaryDir slozka;
    const QString puvodniSlozka = SlozkaAutoSave;
    const int puvodniInterval = ConfigDat::Config().AutoSave;
    SlozkaAutoSave = slozka.path() + u'/';
    for (int interval : {60000, 200, 10000}) EXPECT_TRUE(Casovac(*okno, interval)) << interval;
    QTimer *autosave = Casovac(*okno, 60000);
    ASSERT_TRUE(autosave);
    const auto kopie = [&] { return QDir(slozka.path()).entryList({u"*.!prj"_s}, QDir::Files); };

    ConfigDat::Config().AutoSave = 1;
    QMetaObject::invokeMethod(autosave, "timeout");
    EXPECT_TRUE(kopie().isEmpty()) << "a copy without any window";

    okno->NovyProjekt();
    ASSERT_EQ(okno->PocetProjektu(), 1);
    tProjekt *p = okno->Projekt(0);
    Novy(p);
    ASSERT_EQ(okno->SeznamOken().size(), 2u);
    const auto hodinuZpet = [&] { p->fAutoSave.NaposledyUlozeno = QDateTime::currentDateTime().addSecs(-3600); };

    ConfigDat::Config().AutoSave = 0;
    hodinuZpet();
    QMetaObject::invokeMethod(autosave, "timeout");
    EXPECT_TRUE(kopie().isEmpty()) << "a copy with autosave switched off";

    ConfigDat::Config().AutoSave = 1;
    QMetaObject::invokeMethod(autosave, "timeout");
    const QStringList prvni = kopie();
    ASSERT_EQ(prvni.size(), 1) << prvni.join(u", ").toStdString();
    EXPECT_TRUE(QRegularExpression(u"^[A-Z]{8} - Projekt 1\\.!prj$"_s).match(prvni.front()).hasMatch())
        << prvni.front().toStdString();
    // Within the interval nothing more; after it the same file again.
    QMetaObject::invokeMethod(autosave, "timeout");
    hodinuZpet();
    QMetaObject::invokeMethod(autosave, "timeout");
    EXPECT_EQ(kopie(), prvni);
    EXPECT_LT(p->fAutoSave.NaposledyUlozeno.secsTo(QDateTime::currentDateTime()), 5);
    EXPECT_TRUE(dialogy.zaznamy.empty());

    // The run holds a lock beside the copy: it goes before the folder.
    AutoLoaded::Pust(p->fAutoSave.Soubor);
    ConfigDat::Config().AutoSave = puvodniInterval;
    SlozkaAutoSave = puvodniSlozka;
}

// An autosave that cannot be written (the folder is gone, the disk is full) is said once in a
// clear message and the program goes on; a tick that comes while the message is still open
// (the user is away) adds no second one, and the next try waits a whole interval.
TEST_F(HlavniOknoSoubory, AFailedAutosaveIsSaidOnceAndTriedAgainAfterTheInterval) {
    struct tOdpovedBehemZpravy : tZaznamDialogu {
        std::function<void()> behem;
        void Zprava(const QString &titulek, const QString &text) override {
            tZaznamDialogu::Zprava(titulek, text);
            if (auto f = std::exchange(behem, {})) f();
        }
    } zpravy;
    const QString puvodniSlozka = SlozkaAutoSave;
    const int puvodniInterval = ConfigDat::Config().AutoSave;
    // Where the autosave folder should be lies a file.
    QFile prekazka(koren + u"Autosave"_s);
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    SlozkaAutoSave = koren + u"Autosave/"_s;
    ConfigDat::Config().AutoSave = 5;
    QTimer *autosave = Casovac(*okno, 60000);
    ASSERT_TRUE(autosave);
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    p->fAutoSave.NaposledyUlozeno = QDateTime::currentDateTime().addSecs(-3600);
    zpravy.behem = [&] { QMetaObject::invokeMethod(autosave, "timeout"); };
    EXPECT_NO_THROW(QMetaObject::invokeMethod(autosave, "timeout"));
    ASSERT_EQ(zpravy.zaznamy.size(), 1u);
    EXPECT_TRUE(zpravy.zaznamy[0].text.startsWith(u"Automatické uložení projektu »Projekt 1"_s))
        << zpravy.zaznamy[0].text.toStdString();
    EXPECT_FALSE(zpravy.behem);
    // The next minute: still within the interval, nothing is tried or said.
    EXPECT_NO_THROW(QMetaObject::invokeMethod(autosave, "timeout"));
    EXPECT_EQ(zpravy.zaznamy.size(), 1u);
    EXPECT_EQ(okno->PocetProjektu(), 1);
    // The folder is back: after the interval the copy is written.
    ASSERT_TRUE(QFile::remove(koren + u"Autosave"_s));
    ASSERT_TRUE(QDir().mkpath(SlozkaAutoSave));
    p->fAutoSave.NaposledyUlozeno = QDateTime::currentDateTime().addSecs(-3600);
    QMetaObject::invokeMethod(autosave, "timeout");
    EXPECT_EQ(zpravy.zaznamy.size(), 1u);
    EXPECT_EQ(QDir(SlozkaAutoSave).entryList({u"*.!prj"_s}, QDir::Files).size(), 1);
    AutoLoaded::Pust(p->fAutoSave.Soubor);
    ConfigDat::Config().AutoSave = puvodniInterval;
    SlozkaAutoSave = puvodniSlozka;
}

TEST_F(HlavniOknoSoubory, AnOpenedFileReplacesTheUntouchedEmptyProject) {
    const QString soubor = UlozProjekt(u"zahrada.prj"_s);
    okno->NovyProjekt();
    okno->FileOpen0(soubor, false);
    ASSERT_EQ(okno->PocetProjektu(), 1);
    EXPECT_EQ(okno->Projekt(0)->NazevSouboru, soubor);
    EXPECT_TRUE(okno->Projekt(0)->ZadalNazevSouboru);
    EXPECT_FALSE(okno->Projekt(0)->Zmeneno());
    ASSERT_EQ(okno->SeznamOken().size(), 1u);
    // A window read from the file is captioned with the file's name, as a new one is.
    EXPECT_EQ(static_cast<tZaznamovyFormular *>(okno->SeznamOken()[0])->titulek, u"zahrada - půdorys"_s);
    // A changed empty project stays.
    okno->NovyProjekt();
    okno->Projekt(1)->SetZmeneno(true);
    okno->FileOpen0(UlozProjekt(u"druha.prj"_s), false);
    EXPECT_EQ(okno->PocetProjektu(), 3);
    // Bytes in memory: a named project, changed, without a file. Only the projects without a
    // file count (the two new ones before it), so this is the third.
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    okno->FileOpen0(QString(), false, f.readAll());
    EXPECT_EQ(okno->Projekt(3)->NazevSouboru, u"Projekt 3"_s);
    ASSERT_EQ(okno->Projekt(3)->Okna().size(), 1u);
    EXPECT_EQ(static_cast<tZaznamovyFormular *>(okno->Projekt(3)->Okna()[0])->titulek, u"Projekt 3 - půdorys"_s);
    EXPECT_TRUE(okno->Projekt(3)->Zmeneno());
    EXPECT_FALSE(okno->Projekt(3)->ZadalNazevSouboru);
}

// New projects are numbered one after another whatever the user opened between them: a file
// opened (through Ctrl+O and its name typed) or a damaged one refused takes no number.
TEST_F(HlavniOknoSoubory, NewProjectsTakeTheNextNumberWhateverWasOpenedBetween) {
    const QString soubor = UlozProjekt(u"zahrada.prj"_s);
    const QString poskozeny = koren + u"poskozeny.prj"_s;
    {
        QFile f(poskozeny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("HTW nesmysl");
    }
    okno->show();
    ASSERT_TRUE(Cekani::Ukazano(okno.get()));
    const auto otevri = [&](const QString &cesta) {
        const auto dialog = [] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); };
        bool zavren = false;
        QObject odpoved;
        QTimer::singleShot(0, &odpoved, [&] {
            ASSERT_TRUE(Cekani::Dockej([&] { return dialog() != nullptr; }));
            QFileDialog *d = dialog();
            auto *radek = d->findChild<QLineEdit *>(u"fileNameEdit"_s);
            ASSERT_NE(radek, nullptr);
            radek->setFocus();
            radek->selectAll();
            QTest::keyClick(radek, Qt::Key_Backspace);
            for (QChar ch : cesta) QTest::sendKeyEvent(QTest::Click, radek, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::keyClick(radek, Qt::Key_Return);
            zavren = !d->isVisible();
            if (!zavren) d->reject();
        });
        QTest::keyClick(okno.get(), Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(zavren) << "the file dialog stayed open";
    };
    const auto nazvy = [&] {
        QStringList l;
        for (int i = 0; i < okno->PocetProjektu(); ++i) l << okno->Projekt(i)->NazevSouboru;
        return l.join(u" | "_s);
    };
    QTest::keyClick(okno.get(), Qt::Key_N, Qt::ControlModifier);
    okno->Projekt(0)->SetZmeneno(true);  // kept beside the file opened next
    otevri(soubor);
    otevri(poskozeny);
    ASSERT_FALSE(dialogy.zaznamy.empty()) << "the damaged file was not reported";
    QTest::keyClick(okno.get(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(okno.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(nazvy(), u"Projekt 1 | "_s + soubor + u" | Projekt 2 | Projekt 3"_s);
    for (int i = 0; i < okno->PocetProjektu(); ++i) okno->Projekt(i)->Zaviram_Neukladat = true;
}

// A freed project asks the main window for the active project, which walks every project:
// with a window of another project active, the untouched project must leave the list whole
// before it is freed (it used to be freed halfway through cutting the list, and crashed).
TEST_F(HlavniOknoSoubory, FreeingTheUntouchedProjectWhileAnotherWindowIsActive) {
    okno->NovyProjekt();
    okno->NovyProjekt();
    okno->Projekt(1)->SetZmeneno(true);
    IFormularOkna *zmeneny = okno->Projekt(1)->Okna().front();
    okno->NastavAktivniOkno(zmeneny);
    okno->FileOpen0(UlozProjekt(u"zahrada.prj"_s), false);
    ASSERT_EQ(okno->PocetProjektu(), 2);
    EXPECT_TRUE(okno->Projekt(0)->Zmeneno());
    EXPECT_TRUE(okno->Projekt(1)->ZadalNazevSouboru);
    EXPECT_EQ(okno->SeznamOken().size(), 2u);
}

TEST_F(HlavniOknoSoubory, MissingAndDamagedFilesAreReportedAndNothingStays) {
    try {
        okno->FileOpen0(koren + "nic.prj", false);
        FAIL();
    } catch (const ExHortana &e) {
        EXPECT_EQ(e.Zprava(), u"Soubor %1nic.prj nebyl nalezen."_s.arg(koren));
    }
    QFile f(koren + "poskozeny.prj");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PRJ\x1a\x01");
    f.close();
    EXPECT_THROW(okno->FileOpen0(koren + "poskozeny.prj", false), ExHortana);
    EXPECT_EQ(okno->PocetProjektu(), 0);
    EXPECT_TRUE(okno->SeznamOken().empty());
    // A text file given the project's extension: refused, and neither it nor the damaged
    // file enters "Znovu otevřít", which offers only what opened.
    ASSERT_TRUE(QFile::copy(u"/etc/passwd"_s, koren + "x.prj"));
    dialogy.zaznamy.clear();
    EXPECT_THROW(okno->FileOpen0(koren + "x.prj", false), ExHortana);
    EXPECT_EQ(dialogy.Texty(), QStringList{u"Soubor neobsahuje výkres Hortany."_s});
    EXPECT_TRUE(okno->NedavneSoubory().Soubory().isEmpty()) << okno->NedavneSoubory().Soubory().join(u'|').toStdString();
    const QString dobry = UlozProjekt(u"dobry.prj"_s);
    okno->FileOpen0(dobry, false);
    EXPECT_EQ(okno->NedavneSoubory().Soubory(), QStringList{dobry});
}

TEST_F(HlavniOknoSoubory, AProjectWithManyWindowsWarnsOnceItIsOpen) {
    const QString pet = UlozProjekt(u"pet.prj"_s, 5), sest = UlozProjekt(u"sest.prj"_s, 6);
    const auto varovani = [this] {
        QStringList l;
        for (const auto &z : dialogy.zaznamy)
            if (z.druh == u"Zprava"_s && z.text.contains(u"velké množství otevřených oken"_s)) l << z.text;
        return l;
    };
    okno->FileOpen0(pet, false);
    EXPECT_EQ(okno->SeznamOken().size(), 5u);
    EXPECT_TRUE(varovani().isEmpty());
    okno->FileOpen0(sest, false);
    EXPECT_EQ(okno->SeznamOken().size(), 11u);
    ASSERT_EQ(varovani().size(), 1);
    // The count is that of the opened project alone, and the box comes once its windows are up.
    EXPECT_TRUE(varovani().front().startsWith(
        u"Projekt, který právě otevíráte, obsahuje velké množství otevřených oken (6), jejich seznam najdete "
        u"v hlavní nabídce pod položkou Okno."_s));
    EXPECT_EQ(okno->PocetProjektu(), 2);
    EXPECT_EQ(okno->Projekt(1)->NazevSouboru, sest);
}

TEST_F(HlavniOknoSoubory, ADamagedFileNeverLocksSavingTheProjectsOpenBefore) {
    // A saved project is open and active; then files cut at points along the project file
    // (in its header, early among the settings, in the middle, late, one byte short) are
    // opened and the section question answered Yes, No or Cancel. Whatever happens, the
    // project open before stays, its window stays the active one unless the damaged project
    // opened, Save and Save as stay enabled, and no window of a failed project is left.
    okno->FileOpen0(UlozProjekt(u"a.prj"_s), false);
    ASSERT_EQ(okno->PocetProjektu(), 1);
    IFormularOkna *a = okno->AktivniOkno();
    ASSERT_TRUE(a);
    QFile cely(UlozProjekt(u"cely.prj"_s));
    ASSERT_TRUE(cely.open(QIODevice::ReadOnly));
    const QByteArray bajty = cely.readAll();
    ASSERT_GT(bajty.size(), 40);
    const qsizetype kde[] = {3, bajty.size() / 5, bajty.size() / 2, bajty.size() * 4 / 5, bajty.size() - 1};
    int cislo = 0;
    for (const qsizetype rez : kde)
        for (const int odpoved : {1, 0, -1}) {
            SCOPED_TRACE(::testing::Message() << "cut at " << rez << " of " << bajty.size() << ", answer " << odpoved);
            const QString soubor = koren + u"rez%1.prj"_s.arg(cislo++);
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bajty.left(rez));
            f.close();
            const int projektu = okno->PocetProjektu();
            dialogy.zaznamy.clear();
            dialogy.odpovedi = {odpoved};
            bool otevren = true;
            try {
                okno->FileOpen0(soubor, false);
            } catch (const ExHortana &e) {
                otevren = false;
                EXPECT_FALSE(e.Zprava().isEmpty());
            }
            // A question asked names what the stream reported.
            for (const auto &z : dialogy.zaznamy)
                if (z.druh == "AnoNeStorno") {
                    EXPECT_TRUE(z.text.startsWith(u"Při načítání"_s)) << qPrintable(z.text);
                    EXPECT_FALSE(z.text.contains(u"()"_s)) << qPrintable(z.text);
                }
            EXPECT_EQ(okno->PocetProjektu(), projektu + (otevren ? 1 : 0));
            size_t okenProjektu = 0;
            for (int i = 0; i < okno->PocetProjektu(); ++i) okenProjektu += okno->Projekt(i)->Okna().size();
            EXPECT_EQ(okno->SeznamOken().size(), okenProjektu);
            if (otevren) {
                EXPECT_EQ(okno->AktivniOkno()->Okno().Projekt->NazevSouboru, soubor);
                EXPECT_TRUE(okno->Akce(u"aUlozit"_s)->isEnabled());
                okno->NastavAktivniOkno(a);
            }
            EXPECT_EQ(okno->AktivniOkno(), a);
            EXPECT_TRUE(okno->Akce(u"aUlozit"_s)->isEnabled());
            EXPECT_TRUE(okno->Akce(u"aUlozitJako"_s)->isEnabled());
        }
}

TEST_F(HlavniOknoSoubory, OpenFilesAreComparedByTheirExactPath) {
    const QString a = UlozProjekt(u"a.prj"_s);
    const QString velke = UlozProjekt(u"A.prj"_s);
    okno->FileOpen0(a, false);
    EXPECT_FALSE(okno->JeSouborJizOtevren(velke, false));
    EXPECT_TRUE(dialogy.zaznamy.empty());
    // The same file through another spelling of its folder is the same file.
    const QString jinak = koren + "../" + QDir(koren).dirName() + "/a.prj";
    EXPECT_TRUE(okno->JeSouborJizOtevren(jinak, true));
    EXPECT_EQ(dialogy.Texty(), QStringList{u"Soubor %1 je již otevřen"_s.arg(jinak)});
    // Opening it again from the command line does not open it twice.
    okno->ZpracujPrikazovouRadku({a});
    EXPECT_EQ(okno->PocetProjektu(), 1);
}

TEST_F(HlavniOknoSoubory, CommandLineSkipsSwitchValuesAndOpensTheRest) {
    UlozProjekt(u"x.prj"_s);
    UlozProjekt(u"y.prj"_s);
    const QString z = UlozProjekt(u"z.prj"_s);
    // "-C" and "-d" take the next parameter as their value; "/..." is a file; a relative
    // name is taken in the projects folder.
    okno->ZpracujPrikazovouRadku({"-C", "x.prj", " ", "-d", "y.prj", "-Potlacit3D", "z.prj", "/neni/nic.prj"});
    ASSERT_EQ(okno->PocetProjektu(), 1);
    EXPECT_EQ(okno->Projekt(0)->NazevSouboru, z);
    EXPECT_EQ(dialogy.Texty(), QStringList{u"Soubor /neni/nic.prj nebyl nalezen."_s});
}

TEST_F(HlavniOknoSoubory, HandOffIsTakenOnlyWhenReadyAndStopsAtTheFirstFailure) {
    const QString a = UlozProjekt(u"a.prj"_s);
    const QString b = UlozProjekt(u"b.prj"_s);
    EXPECT_FALSE(okno->PrijmiParametry({a}));
    EXPECT_EQ(okno->PocetProjektu(), 0);
    okno->PoPrvnimZobrazeni();
    ASSERT_TRUE(okno->PlneInicializovano());
    const int predtim = okno->PocetProjektu();
    dialogy.zaznamy.clear();
    EXPECT_TRUE(okno->PrijmiParametry({"-D", koren, a, koren + "chybi.prj", b}));
    EXPECT_EQ(okno->PocetProjektu(), 1);  // the untouched first project gave way to a; b is not read
    EXPECT_EQ(okno->Projekt(0)->NazevSouboru, a);
    EXPECT_EQ(dialogy.Texty(), QStringList{u"Soubor %1chybi.prj nebyl nalezen."_s.arg(koren)});
    (void)predtim;
}

TEST_F(HlavniOknoSoubory, FirstShowRules) {
    struct {
        int sirka, dpi;
        bool zobrazit;
    } monitory[] = {{1366, 96, true}, {1366, 144, false}, {1280, 96, false}, {1281, 96, true}, {2560, 144, true}, {1920, 144, false}};
    for (const auto &m : monitory)
        EXPECT_EQ(THlavniOkno::ZobrazitZobrazeni2(m.sirka, m.dpi), m.zobrazit) << m.sirka << " " << m.dpi;
    const QDate sestaveni(2026, 1, 10);
    EXPECT_FALSE(THlavniOkno::PoznamkaOStari(sestaveni.addDays(300), sestaveni));
    EXPECT_TRUE(THlavniOkno::PoznamkaOStari(sestaveni.addDays(301), sestaveni));
    // A saved placement is fitted to the screen that holds most of it: kept where it fits,
    // made smaller and moved in where it does not (saved at another scale or on a larger
    // monitor), brought onto the primary screen from a monitor that is gone.
    const QRect prim(0, 0, 1920, 1080), druha(1920, 0, 1280, 800);
    const QList<QRect> obrazovky = {prim, druha};
    struct {
        const char *co;
        QRect ulozene, ocekavane;
    } umisteni[] = {
        {"fits", {100, 100, 800, 600}, {100, 100, 800, 600}},
        {"whole primary screen", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
        {"gone monitor", {3500, 100, 800, 600}, {1120, 100, 800, 600}},
        {"twice the screen", {-10, -20, 3840, 2160}, {0, 0, 1920, 1080}},
        {"over the right edge", {1500, 300, 800, 600}, {1120, 300, 800, 600}},
        {"mostly on the second", {1800, 100, 1000, 700}, {1920, 100, 1000, 700}},
        {"too tall for the second", {2000, 50, 600, 1000}, {2000, 0, 600, 800}},
    };
    for (const auto &u : umisteni) {
        const QRect r = THlavniOkno::UmisteniNaObrazovce(u.ulozene, obrazovky, prim);
        EXPECT_EQ(r, u.ocekavane) << u.co;
        EXPECT_TRUE(prim.contains(r) || druha.contains(r)) << u.co;
    }
}

// The build date is the day the program was linked, whichever of its files that build
// compiled: the age note at the first show and the about box both give it. A file stands for
// the program, its time stamp set to a known day as a link that day leaves it.
TEST_F(HlavniOknoSoubory, AgeNoteAtTheFirstShow) {
    const QDate sestaveni(2025, 2, 14);
    const QString kopie = koren + u"hortana"_s;
    {
        QFile f(kopie);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x7f" "ELF");
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(QDateTime(sestaveni, QTime(16, 30)), QFileDevice::FileModificationTime));
    }
    THlavniOkno::NastavSouborProgramu(kopie);
    EXPECT_EQ(THlavniOkno::DatumSestaveni(), sestaveni);
    for (int dny : {300, 301}) {
        SCOPED_TRACE(dny);
        THlavniOkno::NastavDnes([=] { return sestaveni.addDays(dny); });
        dialogy.zaznamy.clear();
        THlavniOkno w;
        w.PoPrvnimZobrazeni();
        bool poznamka = false;
        for (const QString &t : dialogy.Texty())
            poznamka = poznamka || t.startsWith(u"Verze Hortany, kterou používáte (%1), byla vytvořena 14. 2. 2025."_s.arg(
                                                     u"6.27"_s));
        EXPECT_EQ(poznamka, dny == 301);
    }
    THlavniOkno::NastavDnes({});
    // "O programu" from the help menu names the same day.
    QString verze;
    QTimer::singleShot(0, ZaPripadu::Kontext(), [&verze] {
        if (auto *f = qobject_cast<TOProgramuForm *>(QApplication::activeModalWidget())) {
            verze = f->lVerze->text();
            f->reject();
        }
    });
    okno->ProvedAkci(u"aOProgramu"_s);
    THlavniOkno::NastavSouborProgramu(QString());
    EXPECT_TRUE(verze.endsWith(u" z 14. 2. 2025"_s)) << verze.toStdString();
    // The program itself: the day its executable was written.
    EXPECT_EQ(THlavniOkno::DatumSestaveni(), QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date());
}

// Autosave copies left by a run that ended badly: a project's copy under its stored name, a
// file that is no project, and a file on the command line.
class HlavniOknoObnova : public HlavniOknoSoubory {
protected:
    void SetUp() override {
        HlavniOknoSoubory::SetUp();
        puvodniAutoSave = SlozkaAutoSave;
        SlozkaAutoSave = koren + "autosave/";
        QDir().mkpath(SlozkaAutoSave);
    }
    void TearDown() override {
        SlozkaAutoSave = puvodniAutoSave;
        NastavParametryPrikazoveRadky({});
        HlavniOknoSoubory::TearDown();
        // The locks of copies the closed projects deleted go before their folder does.
        AutoLoaded::Drz(QString());
    }
    // A copy as the autosave writes it: the project under its own file name.
    QString UlozKopii(const QString &nazev, const QString &puvodni) {
        tProjekt p;
        p.NazevSouboru = puvodni;
        tZaznamovyFormular f(&p, toPudorys);
        TMemoryStream m;
        p.Put(m);
        f.Uvolni();
        QFile soubor(SlozkaAutoSave + nazev);
        EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(m.Memory(), m.Size());
        return soubor.fileName();
    }
    QString Smeti(const QString &nazev) {
        QFile soubor(SlozkaAutoSave + nazev);
        EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write("to neni projekt");
        return soubor.fileName();
    }
    // The user's hand in the recovery dialog once it shows; the list it showed is kept.
    void Odpovez(std::function<void(TAutoLoadForm *)> akce) {
        auto *t = new QTimer(okno.get());
        QObject::connect(t, &QTimer::timeout, [this, t, akce] {
            auto *f = qobject_cast<TAutoLoadForm *>(QApplication::activeModalWidget());
            if (!f) return;
            t->stop();
            t->deleteLater();
            for (int i = 0; i < f->Seznam->count(); ++i) seznam << f->Seznam->item(i)->text();
            titulek = f->windowTitle();
            akce(f);
        });
        t->start(10);
    }
    QString puvodniAutoSave;
    QStringList seznam;
    QString titulek;
};

TEST_F(HlavniOknoObnova, ChosenCopiesOpenUnderTheirStoredNameBesideTheCommandLine) {
    const QString b = UlozProjekt(u"b.prj"_s);
    const QString kopie = UlozKopii(u"ABCDEFGH - a.!prj"_s, koren + u"a.prj"_s);
    const QString smeti = Smeti(u"QWERTYUI - x.!prj"_s);
    NastavParametryPrikazoveRadky({b});
    // "Pokračovat" asks how many files to open: No keeps the dialog open, Yes goes on.
    dialogy.odpovedi = {0, 1};
    bool poPrvniOtazce = false;
    Odpovez([&](TAutoLoadForm *f) {
        QTest::mouseClick(f->bPokracovat, Qt::LeftButton);
        poPrvniOtazce = f->isVisible();
        QTest::mouseClick(f->bPokracovat, Qt::LeftButton);
    });
    okno->PoPrvnimZobrazeni();
    EXPECT_EQ(titulek, u"Obnova souborů automatického ukládání"_s);
    ASSERT_EQ(seznam.size(), 2);
    EXPECT_TRUE(seznam.at(0).startsWith(kopie + u" * ("_s)) << seznam.at(0).toStdString();
    EXPECT_TRUE(poPrvniOtazce);
    const QStringList texty = dialogy.Texty();
    ASSERT_GE(texty.size(), 3);
    EXPECT_EQ(texty.at(0), u"Chcete nyní všechny označené soubory (celkem 2) načíst?"_s);
    // One question for each click of "Pokračovat", and none more once the copies open.
    QStringList otazky;
    for (const auto &z : dialogy.zaznamy)
        if (z.druh != u"Zprava"_s && z.druh != u"Pipni"_s) otazky << z.text;
    EXPECT_EQ(otazky, QStringList(2, texty.at(0)));
    // The copy that is no project says so, the other still opens; the command line's file,
    // of which no copy was found, opens beside it.
    ASSERT_EQ(okno->PocetProjektu(), 2);
    EXPECT_EQ(okno->Projekt(1)->NazevSouboru, b);
    tProjekt *a = okno->Projekt(0);
    EXPECT_EQ(a->NazevSouboru, koren + u"a.prj"_s);
    EXPECT_FALSE(a->ZadalNazevSouboru);  // Save asks for the name
    EXPECT_TRUE(a->Zmeneno());
    // The copy's own path is no file of the user's: it stays out of the recent files.
    EXPECT_FALSE(okno->NedavneSoubory().Soubory().contains(kopie));
    ASSERT_EQ(okno->AutoLoaded().size(), 2u);
    EXPECT_TRUE(okno->AutoLoaded().at(0).Otevrit);
    EXPECT_FALSE(okno->AutoLoaded().at(1).Otevrit);
    // The close (the recovered project not saved) deletes the opened copy only.
    dialogy.odpovedi = {0, 0};
    okno->close();
    EXPECT_FALSE(QFile::exists(kopie));
    EXPECT_TRUE(QFile::exists(smeti));
}

// Storno in the recovery dialog opens the file named on the command line, unless a copy of
// that very file is kept for the next start: it may hold a newer state of it, so the file
// stays closed and the user is told why. The copy is that file's by the path it stores: a file
// of the same name in another folder opens; a copy that cannot be read is taken by its name.
TEST_F(HlavniOknoObnova, CancelOpensTheCommandLineUnlessACopyOfThatFileIsKept) {
    struct {
        const char *co, *kopie, *puvodni;  // no original: a copy that cannot be read
        bool otevre;
    } pripady[] = {
        {"a copy of another project", "ABCDEFGH - a.!prj", "a.prj", true},
        {"a copy of that very file", "ABCDEFGH - b.!prj", "b.prj", false},
        {"a copy of a file of that name in another folder", "ABCDEFGH - b.!prj", "jinde/b.prj", true},
        {"a copy of that file by another way to it", "ABCDEFGH - x.!prj", "jinde/../b.prj", false},
        {"a copy that cannot be read, of that file's name", "ABCDEFGH - b.!prj", nullptr, false},
        {"a copy that cannot be read, of another name", "ABCDEFGH - a.!prj", nullptr, true},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.co);
        okno = std::make_unique<THlavniOkno>();
        seznam.clear();
        dialogy.zaznamy.clear();
        const QString b = UlozProjekt(u"b.prj"_s);
        QDir().mkpath(koren + u"jinde"_s);
        const QString kopie = c.puvodni ? UlozKopii(QString::fromUtf8(c.kopie), koren + QString::fromUtf8(c.puvodni))
                                        : Smeti(QString::fromUtf8(c.kopie));
        NastavParametryPrikazoveRadky({b});
        Odpovez([](TAutoLoadForm *f) { QTest::mouseClick(f->bStorno, Qt::LeftButton); });
        okno->PoPrvnimZobrazeni();
        ASSERT_EQ(seznam.size(), 1);
        ASSERT_EQ(okno->PocetProjektu(), 1);
        EXPECT_EQ(okno->Projekt(0)->NazevSouboru == b, c.otevre);
        EXPECT_EQ(okno->Projekt(0)->ZadalNazevSouboru, c.otevre);
        const QStringList texty = dialogy.Texty();
        if (c.otevre) {
            EXPECT_TRUE(texty.isEmpty()) << qPrintable(texty.join(u"\n"_s));
        } else {
            ASSERT_EQ(texty.size(), 1);
            EXPECT_EQ(texty.at(0), u"Soubor \"%1\" nebyl otevřen: kopie automatického ukládání \"%2\" může obsahovat "
                                   u"jeho novější stav. Kopie se nabídne znovu při příštím spuštění programu; soubor lze "
                                   u"otevřít z nabídky Soubor."_s.arg(b, kopie));
        }
        okno->close();
        EXPECT_TRUE(QFile::exists(kopie));
        QFile::remove(kopie);
    }
}

// Copies deleted in the dialog hold nothing back: once no copy of the file named on the
// command line is left, Storno opens it; while one is left, it stays closed.
TEST_F(HlavniOknoObnova, TheCommandLineOpensOnceEveryCopyIsDeleted) {
    struct tPripad {
        const char *nazev;
        int kopii;          // copies of that file waiting at the start
        bool otevreSoubor;  // the command line's file opens
    };
    for (const tPripad &c : {tPripad{"the only copy deleted", 1, true}, tPripad{"one of two copies deleted", 2, false}}) {
        SCOPED_TRACE(c.nazev);
        okno = std::make_unique<THlavniOkno>();
        seznam.clear();
        dialogy.zaznamy.clear();
        const QString b = UlozProjekt(u"b.prj"_s);
        QStringList kopie;
        for (int i = 0; i < c.kopii; ++i)
            kopie << UlozKopii(u"ABCDEFG%1 - b.!prj"_s.arg(i), b);
        NastavParametryPrikazoveRadky({b});
        // The first row clicked, "Označený soubor vymazat", Ano to its question, then Storno.
        dialogy.odpovedi = {1};
        bool vymazatLze = false;
        Odpovez([&](TAutoLoadForm *f) {
            QListWidget *l = f->Seznam;
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
            vymazatLze = f->bVymazat->isEnabled();
            QTest::mouseClick(f->bVymazat, Qt::LeftButton);
            QTest::mouseClick(f->bStorno, Qt::LeftButton);
        });
        okno->PoPrvnimZobrazeni();
        EXPECT_EQ(seznam.size(), c.kopii);
        EXPECT_TRUE(vymazatLze);
        EXPECT_FALSE(QFile::exists(kopie.at(0)));
        ASSERT_EQ(okno->PocetProjektu(), 1);
        EXPECT_EQ(okno->Projekt(0)->NazevSouboru == b, c.otevreSoubor) << okno->Projekt(0)->NazevSouboru.toStdString();
        EXPECT_EQ(okno->Projekt(0)->ZadalNazevSouboru, c.otevreSoubor);
        // The copy not deleted waits for the next start.
        for (qsizetype i = 1; i < kopie.size(); ++i) EXPECT_TRUE(QFile::exists(kopie.at(i)));
        okno->close();
        for (const QString &k : kopie) QFile::remove(k);
    }
}

// Where a row's check box stands, as the list's delegate places it.
QPoint ZaskrtnutiKopie(QListWidget *l, int r) {
    QStyleOptionViewItem o;
    o.initFrom(l->viewport());
    o.rect = l->visualItemRect(l->item(r));
    o.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText;
    o.text = l->item(r)->text();
    o.checkState = l->item(r)->checkState();
    o.widget = l;
    return l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, l).center();
}

QByteArray BajtyKopie(const QString &soubor) {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each copy is offered only while nobody writes it. A copy left unchecked means "not now": it
// may be the only state of work never saved, so it stays on disk untouched and the next start
// offers it again; a recovered project goes on writing the copy it came from (no second copy of
// the same work), and a program ended by the session keeps that copy for the next start too.
TEST_F(HlavniOknoObnova, EachCopyOnceUncheckedOnesStayRecoveredOnesAreContinued) {
    const QString a = UlozKopii(u"ABCDEFGH - a.!prj"_s, koren + u"a.prj"_s);
    const QString c = UlozKopii(u"CCCCCCCC - c.!prj"_s, koren + u"c.prj"_s);
    const QByteArray bajtyC = BajtyKopie(c);
    ASSERT_FALSE(bajtyC.isEmpty());
    dialogy.odpovedi = {1};
    bool odskrtnuto = false;
    Odpovez([&](TAutoLoadForm *f) {
        // The second copy unchecked with the pointer on its check box, then "Pokračovat".
        QListWidget *l = f->Seznam;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, ZaskrtnutiKopie(l, 1));
        odskrtnuto = l->item(1)->checkState() == Qt::Unchecked && l->item(0)->checkState() == Qt::Checked;
        QTest::mouseClick(f->bPokracovat, Qt::LeftButton);
    });
    okno->PoPrvnimZobrazeni();
    ASSERT_EQ(seznam.size(), 2);
    EXPECT_TRUE(odskrtnuto);
    // The question names only what opens; nothing is said to go, and nothing goes.
    EXPECT_EQ(dialogy.Texty(), QStringList{u"Chcete nyní všechny označené soubory (celkem 1) načíst?"_s});
    EXPECT_EQ(BajtyKopie(c), bajtyC);
    ASSERT_EQ(okno->PocetProjektu(), 1);
    EXPECT_EQ(okno->Projekt(0)->NazevSouboru, koren + u"a.prj"_s);
    tProjekt *p = okno->Projekt(0);
    // The next autosave writes the recovered copy itself.
    p->Vykres.Teren3D = !p->Vykres.Teren3D;
    const QByteArray pred = BajtyKopie(a);
    p->fAutoSave.NaposledyUlozeno = QDateTime();
    p->AutoUloz(1);
    EXPECT_EQ(QDir(SlozkaAutoSave).entryList({u"*.!prj"_s}, QDir::Files, QDir::Name),
              (QStringList{QFileInfo(a).fileName(), QFileInfo(c).fileName()}));
    EXPECT_NE(BajtyKopie(a), pred);
    // A logout: the recovered copy stays for the next start, which lists both copies again.
    okno->show();
    okno->UkonciBezDotazu();
    EXPECT_EQ(BajtyKopie(c), bajtyC);
    seznam.clear();
    okno = std::make_unique<THlavniOkno>();
    Odpovez([](TAutoLoadForm *f) { QTest::mouseClick(f->bStorno, Qt::LeftButton); });
    okno->PoPrvnimZobrazeni();
    ASSERT_EQ(seznam.size(), 2);
    EXPECT_TRUE(seznam.at(0).startsWith(a + u" * ("_s));
    EXPECT_TRUE(seznam.at(1).startsWith(c + u" * ("_s));
    // An orderly close after Storno deletes nothing.
    okno->close();
    EXPECT_EQ(BajtyKopie(c), bajtyC);
    EXPECT_TRUE(QFile::exists(a));
}

// A copy whose lock a living program holds is that program's own, not one of a run that ended
// badly, however long it has run; the lock a crashed program left behind does not hide its
// copy, nor does one from another computer, which cannot be checked.
TEST_F(HlavniOknoObnova, CopiesOfALivingProgramAreNotOffered) {
    const QString volna = Smeti(u"AAAAAAAA - volna.!prj"_s);
    const QString opustena = Smeti(u"BBBBBBBB - opustena.!prj"_s);
    const QString ziva = Smeti(u"CCCCCCCC - ziva.!prj"_s);
    const QString nase = Smeti(u"DDDDDDDD - nase.!prj"_s);
    {
        // A lock of a process that is gone: its number is above any the system gives.
        QFile z(opustena + u".lock"_s);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        z.write("4194305\nhortana\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    QLockFile cizi(ziva + u".lock"_s);
    ASSERT_TRUE(cizi.tryLock(0));
    {
        // The program has run for an hour: its lock is as old, and still holds.
        QFile z(ziva + u".lock"_s);
        ASSERT_TRUE(z.open(QIODevice::ReadWrite));
        ASSERT_TRUE(z.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    const QString jinde = Smeti(u"EEEEEEEE - jinde.!prj"_s);
    {
        // A lock written on another computer sharing the folder cannot be checked: offered.
        QFile z(jinde + u".lock"_s);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        z.write("1\nhortana\njiny-pocitac-" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    AutoLoaded::Drz(nase);
    QStringList nalezene;
    for (const tAutoLoadPolozka &k : AutoLoaded::NajdiKopie(SlozkaAutoSave)) nalezene << k.Soubor;
    EXPECT_EQ(nalezene, (QStringList{volna, opustena, jinde}));
    // Let go, the copy is offered again; a copy that is gone takes its lock with it.
    AutoLoaded::Pust(nase);
    cizi.unlock();
    EXPECT_EQ(AutoLoaded::NajdiKopie(SlozkaAutoSave).size(), 5u);
    AutoLoaded::Drz(nase);
    ASSERT_TRUE(QFileInfo::exists(nase + u".lock"_s));
    QFile::remove(nase);
    AutoLoaded::Drz(QString());
    EXPECT_FALSE(QFileInfo::exists(nase + u".lock"_s));
}

// The first show in its order: the news, the recovery, the command line (a file whose copy is
// kept waits), then the notes, and the yearly diagnostics question last of all.
TEST_F(HlavniOknoObnova, StartOrderEndsWithTheDiagnosticsQuestion) {
    const QString b = UlozProjekt(u"b.prj"_s);
    UlozKopii(u"ABCDEFGH - a.!prj"_s, koren + u"a.prj"_s);
    NastavParametryPrikazoveRadky({b});
    const QString puvodniDat = SlozkaDat;
    SlozkaDat = koren;
    const QString puvodniServer = TOdeslaniInformaciOPocitaciForm::Server();
    TOdeslaniInformaciOPocitaciForm::NastavServer(u"https://diagnostika.invalid"_s);
    const QDate sestaveni = THlavniOkno::DatumSestaveni();
    THlavniOkno::NastavDnes([=] { return sestaveni.addDays(400); });
    ASSERT_TRUE(TOdeslaniInformaciOPocitaciForm::JeNaRade(sestaveni.addDays(400)));
    // Every modal window and every message in the order the user meets them.
    QStringList poradi;
    dialogy.odpovedi = {1};
    auto *t = new QTimer(okno.get());
    QObject::connect(t, &QTimer::timeout, [&] {
        for (qsizetype i = poradi.count(u"zpráva"_s); i < dialogy.Texty().size(); ++i) poradi << u"zpráva"_s;
        QWidget *m = QApplication::activeModalWidget();
        if (!m || m->property("videno").toBool()) return;
        m->setProperty("videno", true);
        if (auto *f = qobject_cast<TAutoLoadForm *>(m)) {
            poradi << u"obnova"_s;
            QTimer::singleShot(0, f, [f] { QTest::mouseClick(f->bPokracovat, Qt::LeftButton); });
        } else if (auto *d = qobject_cast<TOdeslaniInformaciOPocitaciForm *>(m)) {
            poradi << u"diagnostika"_s;
            d->tmGrafikaInicializace->stop();  // its test drawings need OpenGL
            QTimer::singleShot(0, m, [m] { static_cast<QDialog *>(m)->reject(); });
        } else {
            poradi << m->metaObject()->className();
            QTimer::singleShot(0, m, [m] { if (auto *d = qobject_cast<QDialog *>(m)) d->reject(); });
        }
    });
    t->start(5);
    okno->PoPrvnimZobrazeni();
    t->stop();
    for (qsizetype i = poradi.count(u"zpráva"_s); i < dialogy.Texty().size(); ++i) poradi << u"zpráva"_s;
    THlavniOkno::NastavDnes({});
    TOdeslaniInformaciOPocitaciForm::NastavServer(puvodniServer);
    SlozkaDat = puvodniDat;
    // The recovery's question, the age note, then the diagnostics.
    EXPECT_EQ(poradi, (QStringList{u"obnova"_s, u"zpráva"_s, u"zpráva"_s, u"diagnostika"_s})) << qPrintable(poradi.join(u", "_s));
    ASSERT_GE(dialogy.Texty().size(), 2);
    EXPECT_TRUE(dialogy.Texty().at(1).startsWith(u"Verze Hortany, kterou používáte"_s)) << qPrintable(dialogy.Texty().at(1));
    // The recovered copy, then the command line's file (the copy is of another project).
    ASSERT_EQ(okno->PocetProjektu(), 2);
    EXPECT_EQ(okno->Projekt(0)->NazevSouboru, koren + u"a.prj"_s);
    EXPECT_EQ(okno->Projekt(1)->NazevSouboru, b);
}

// The welcome screen greets a start that brought no project, when the user keeps it on; the
// recent project chosen there opens. A start with a file on its command line goes without it.
TEST_F(HlavniOknoSoubory, WelcomeScreenAtStartOpensTheChosenRecentProject) {
    QSettings s;
    const QVariant puvodni = s.value(u"SOFTWARE/HTW/WelcomeScreen/Enabled"_s);
    s.setValue(u"SOFTWARE/HTW/WelcomeScreen/Enabled"_s, true);
    const QString a = UlozProjekt(u"a.prj"_s);
    okno->PridejNedavnySoubor(a);
    int ukazano = 0;
    auto *t = new QTimer(okno.get());
    QObject::connect(t, &QTimer::timeout, [&] {
        auto *f = qobject_cast<TUvodniObrazovkaForm *>(QApplication::activeModalWidget());
        if (!f || f->property("videno").toBool()) return;
        f->setProperty("videno", true);
        ++ukazano;
        // The box stays checked: the next start shows it again.
        if (!f->TlacitkaNedavnych.empty()) QTest::mouseClick(f->TlacitkaNedavnych.front(), Qt::LeftButton);
        else f->reject();
    });
    t->start(10);
    okno->PoPrvnimZobrazeni();
    EXPECT_EQ(ukazano, 1);
    ASSERT_EQ(okno->PocetProjektu(), 1);
    EXPECT_EQ(okno->Projekt(0)->NazevSouboru, a);
    // With a file on the command line the start brings a project: no welcome screen.
    const QString b = UlozProjekt(u"b.prj"_s);
    NastavParametryPrikazoveRadky({b});
    THlavniOkno w;
    w.PoPrvnimZobrazeni();
    NastavParametryPrikazoveRadky({});
    EXPECT_EQ(ukazano, 1);
    ASSERT_EQ(w.PocetProjektu(), 1);
    EXPECT_EQ(w.Projekt(0)->NazevSouboru, b);
    t->stop();
    if (puvodni.isValid()) s.setValue(u"SOFTWARE/HTW/WelcomeScreen/Enabled"_s, puvodni);
    else s.remove(u"SOFTWARE/HTW/WelcomeScreen/Enabled"_s);
}

// A copy deep in a long folder shows its whole path: the end, the file's name and the time,
// wraps onto the next line of the list instead of running off its edge.
TEST_F(HlavniOknoObnova, ALongPathShowsItsEndInTheList) {
    QString slozka = u"/home/uzivatel"_s;
    for (int i = 0; i < 6; ++i) slozka += u"/Velmi dlouhá složka s projekty zahrad číslo %1"_s.arg(i);
    std::vector<tAutoLoadPolozka> zdroj{{slozka + u"/ABCDEFGH - Zahrada U Lípy.!prj"_s, QDateTime(QDate(2026, 5, 1), QTime(8, 30)), true},
                                         {Smeti(u"AAAAAAAA - a.!prj"_s), QDateTime(QDate(2026, 5, 1), QTime(9, 0)), true}};
    TAutoLoadForm f;
    f.Nastav(&zdroj, SlozkaAutoSave);
    f.show();
    QListWidgetItem *dlouha = f.Seznam->item(0);
    const QRect r = f.Seznam->visualItemRect(dlouha);
    EXPECT_LE(r.right(), f.Seznam->viewport()->width());
    EXPECT_GE(r.height(), 2 * f.Seznam->fontMetrics().height()) << "the path is not wrapped";
    EXPECT_EQ(dlouha->text(), zdroj[0].Text());
    const QStringList orezane = KontrolaOken::OrezaneTexty(&f);
    EXPECT_TRUE(orezane.isEmpty()) << orezane.join(u'\n').toStdString();
    // The short entry below it is still a row of its own, not under the long one.
    EXPECT_GE(f.Seznam->visualItemRect(f.Seznam->item(1)).top(), r.bottom());
}

// The recovery list writes the time of each copy in Czech whatever the system's language, and
// names the project a copy belongs to, so that the user knows which work it holds; a copy that
// is no project has none to name.
TEST_F(HlavniOknoObnova, TheListWritesCzechTimesAndTheProjectEachCopyBelongsTo) {
    const QString projekt = koren + u"zahrady/zahrada.prj"_s;
    const QString kopie = UlozKopii(u"WAKMRJGG - zahrada.!prj"_s, projekt);
    const QString smeti = Smeti(u"QWERTYUI - x.!prj"_s);
    const QDateTime kdy(QDate(2026, 12, 16), QTime(9, 5));
    for (const QString &s : {kopie, smeti}) {
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(kdy, QFileDevice::FileModificationTime));
    }
    const QLocale predtim;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Odpovez([](TAutoLoadForm *f) { QTest::mouseClick(f->bStorno, Qt::LeftButton); });
    okno->PoPrvnimZobrazeni();
    QLocale::setDefault(predtim);
    const QString cas = u"%1. %2. %3 %4:%5"_s.arg(kdy.date().day())
                            .arg(kdy.date().month())
                            .arg(kdy.date().year())
                            .arg(kdy.time().hour())
                            .arg(kdy.time().minute(), 2, 10, QLatin1Char('0'));
    ASSERT_EQ(seznam.size(), 2);
    // In the order of the copies' names.
    EXPECT_EQ(seznam.at(0).toStdString(), (smeti + u" * ("_s + cas + u")"_s).toStdString());
    EXPECT_EQ(seznam.at(1).toStdString(), (kopie + u" * ("_s + cas + u"), kopie projektu "_s + projekt).toStdString());
    // Storno kept both copies for the next start.
    EXPECT_TRUE(QFile::exists(kopie));
    EXPECT_TRUE(QFile::exists(smeti));
}

TEST_F(HlavniOknoObnova, DialogDeletesTheMarkedCopyAtOnceAndCarriesTheChecks) {
    std::vector<tAutoLoadPolozka> zdroj;
    for (const QString &n : {u"AAAAAAAA - a.!prj"_s, u"BBBBBBBB - b & c.!prj"_s, u"CCCCCCCC - c.!prj"_s})
        zdroj.push_back({Smeti(n), QDateTime(QDate(2026, 5, 1), QTime(8, 30)), true});
    zdroj[2].Otevrit = false;
    TAutoLoadForm f;
    f.Nastav(&zdroj, SlozkaAutoSave);
    f.show();
    EXPECT_EQ(f.lSlozka->text(), SlozkaAutoSave);
    ASSERT_EQ(f.Seznam->count(), 3);
    EXPECT_EQ(f.Seznam->item(1)->text(), zdroj[1].Text());
    EXPECT_TRUE(f.Seznam->item(1)->text().contains(u"b & c.!prj * ("_s));
    EXPECT_EQ(f.Seznam->item(2)->checkState(), Qt::Unchecked);
    // Nothing highlighted: nothing to delete; two checked: go on.
    EXPECT_FALSE(f.bVymazat->isEnabled());
    EXPECT_TRUE(f.bPokracovat->isEnabled());
    const auto klikni = [&f](int radek) {
        QListWidgetItem *i = f.Seznam->item(radek);
        QTest::mouseClick(f.Seznam->viewport(), Qt::LeftButton, {}, f.Seznam->visualItemRect(i).center());
    };
    klikni(1);
    EXPECT_TRUE(f.bVymazat->isEnabled());
    // No keeps the file, Yes deletes it at once, from the list and from the source.
    const QString b = zdroj[1].Soubor;
    dialogy.odpovedi = {0, 1};
    QTest::mouseClick(f.bVymazat, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_EQ(f.Seznam->count(), 3);
    QTest::mouseClick(f.bVymazat, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(b));
    ASSERT_EQ(f.Seznam->count(), 2);
    ASSERT_EQ(zdroj.size(), 2u);
    EXPECT_EQ(zdroj[1].Soubor, SlozkaAutoSave + u"CCCCCCCC - c.!prj"_s);
    ASSERT_GE(dialogy.Texty().size(), 1);
    EXPECT_TRUE(dialogy.Texty().at(0).startsWith(u"Opravdu chcete odstranit soubor %1 * ("_s.arg(b)));
    // Unchecking the last checked copy leaves nothing to go on with.
    f.Seznam->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(f.bPokracovat->isEnabled());
    f.Seznam->item(1)->setCheckState(Qt::Checked);
    dialogy.odpovedi = {1};
    QTest::mouseClick(f.bPokracovat, Qt::LeftButton);
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_FALSE(zdroj[0].Otevrit);
    EXPECT_TRUE(zdroj[1].Otevrit);
    // Cancelling after a delete keeps the delete.
    f.reject();
    EXPECT_FALSE(QFile::exists(b));
}

TEST_F(HlavniOknoSoubory, EndingWithoutAQuestionKeepsChangesInAutosaveCopies) {
    // A logout or SIGTERM: a saved project changed since, a saved one unchanged and a new
    // changed one without a file. Nothing is asked, only the changed ones get a copy, the
    // user's files keep their bytes and the copies stay when the projects close.
    const QString puvodni = SlozkaAutoSave;
    SlozkaAutoSave = koren + "autosave/";
    QDir().mkpath(SlozkaAutoSave);
    const QString a = UlozProjekt(u"a.prj"_s), b = UlozProjekt(u"b.prj"_s);
    const auto obsah = [](const QString &soubor) {
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray predA = obsah(a), predB = obsah(b);
    okno->FileOpen0(a, false);
    okno->FileOpen0(b, false);
    okno->NovyProjekt();
    ASSERT_EQ(okno->PocetProjektu(), 3);
    okno->Projekt(0)->SetZmeneno(true);
    okno->Projekt(2)->SetZmeneno(true);
    const QString novy = okno->Projekt(2)->NazevSouboru;
    okno->show();
    okno->UkonciBezDotazu();
    const QString slozka = SlozkaAutoSave;
    SlozkaAutoSave = puvodni;
    EXPECT_TRUE(dialogy.zaznamy.empty()) << qPrintable(dialogy.Texty().join(u" | "_s));
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(okno->PocetProjektu(), 0);
    QStringList kopie = QDir(slozka).entryList({u"*.!prj"_s}, QDir::Files);
    for (QString &k : kopie) k = k.mid(11);  // the eight random letters and " - "
    kopie.sort();
    QStringList ocekavane{u"a.!prj"_s, novy + u".!prj"_s};
    ocekavane.sort();
    EXPECT_EQ(kopie, ocekavane);
    for (const QString &k : QDir(slozka).entryList({u"*.!prj"_s}, QDir::Files))
        EXPECT_GT(QFileInfo(slozka + k).size(), 0) << qPrintable(k);
    EXPECT_EQ(obsah(a), predA);
    EXPECT_EQ(obsah(b), predB);
}

// Answers the save dialog when it shows: records where it opened and what it proposed, then
// types the name (accepts) or cancels (an empty name).
struct tOdpovedUlozeni {
    QString slozka, navrh;
    bool videno = false;
    void Priprav(const QString &jmeno) {
        QTimer::singleShot(0, ZaPripadu::Kontext(), [this, jmeno] { Odpovez(jmeno); });
    }
    void Odpovez(const QString &jmeno) {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(10, ZaPripadu::Kontext(), [this, jmeno] { Odpovez(jmeno); });
            return;
        }
        videno = true;
        slozka = d->directory().absolutePath();
        auto *radek = d->findChild<QLineEdit *>(u"fileNameEdit"_s);
        navrh = radek ? radek->text() : QString();
        if (jmeno.isEmpty()) {
            d->reject();
            return;
        }
        d->selectFile(jmeno);
        QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
    }
};

// File → Open of a damaged project, as the user opens it: Ctrl+O, the whole path typed into the
// file dialog and Enter. The error is shown as an error, and once it has been shown it is
// written to the event log, naming the main window the user was working in (the file dialog
// has closed by then).
TEST_F(HlavniOknoSoubory, AnErrorOfFileOpenIsShownAsAnErrorAndLogged) {
    const QString puvodniData = SlozkaDat;
    SlozkaDat = koren + u"data/"_s;
    ASSERT_TRUE(QDir().mkpath(SlozkaDat));
    const QString log = SlozkaDat + u"Hlaseni.log"_s;
    // As the program's start installs them: the real boxes and the caption of the log's lines.
    tQtDialogy skutecne;
    tDialogy *predtim = Dialogy::Nastav(&skutecne);
    ZaznamHlaseni::NastavZdrojTitulku(&THortanaAplikace::TitulekAktivnihoOkna);
    struct tZpet {
        tDialogy *d;
        QString data;
        ~tZpet() {
            Dialogy::Nastav(d);
            ZaznamHlaseni::NastavZdrojTitulku({});
            SlozkaDat = data;
        }
    } zpet{predtim, puvodniData};
    // The project's own header, then the file ends within its first record.
    const QString soubor = koren + u"poskozeny.prj"_s;
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("PRJ\x1a", 4) + QByteArray::fromHex("7302 01 000000") + QByteArray("\x05\x00", 2));
    f.close();
    okno->resize(1000, 700);
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(Cekani::Aktivni(okno.get()));
    bool napsano = false, zapsanoPredBoxem = false;
    QString titulekBoxu, textBoxu, titulekOkna;
    std::function<void()> uzivatel = [&] {
        QWidget *m = QApplication::activeModalWidget();
        if (auto *d = qobject_cast<QFileDialog *>(m); d && d->isVisible() && !napsano) {
            auto *radek = d->findChild<QLineEdit *>(u"fileNameEdit"_s);
            ASSERT_NE(radek, nullptr);
            radek->setFocus();
            radek->selectAll();
            QTest::keyClick(radek, Qt::Key_Backspace);
            for (QChar c : soubor) QTest::sendKeyEvent(QTest::Click, radek, Qt::Key_unknown, QString(c), Qt::NoModifier);
            napsano = true;
            QTest::keyClick(radek, Qt::Key_Return);
            if (d->isVisible()) {
                ADD_FAILURE() << "the file dialog stayed open";
                d->reject();
                return;
            }
        } else if (auto *box = qobject_cast<QMessageBox *>(m); box && box->isVisible()) {
            titulekBoxu = box->windowTitle();
            textBoxu = box->text();
            titulekOkna = okno->windowTitle();
            zapsanoPredBoxem = QFile::exists(log);
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        QTimer::singleShot(0, ZaPripadu::Kontext(), uzivatel);
    };
    QTimer::singleShot(0, ZaPripadu::Kontext(), uzivatel);
    QTest::keyClick(okno.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(napsano) << "Ctrl+O opened no file dialog";
    EXPECT_EQ(okno->PocetProjektu(), 0);
    EXPECT_EQ(titulekBoxu, u"Chyba"_s);
    EXPECT_FALSE(textBoxu.isEmpty());
    EXPECT_FALSE(zapsanoPredBoxem) << "the line was written before the error was shown";
    QFile l(log);
    ASSERT_TRUE(l.open(QIODevice::ReadOnly)) << "nothing was logged";
    const QByteArray obsah = l.readAll();
    EXPECT_TRUE(obsah.startsWith("\xEF\xBB\xBF"));
    const QStringList radky = QString::fromUtf8(obsah.mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 1);
    const QStringList pole = radky.front().split(u'\t');
    EXPECT_EQ(pole.value(3), textBoxu);
    EXPECT_FALSE(titulekOkna.isEmpty());
    EXPECT_EQ(pole.value(4), u'[' + titulekOkna + u']');
}

// Elements pasted from damaged clipboard data: the reader's reason is shown as an error and
// written to the event log, and nothing is pasted.
TEST_F(HlavniOknoSoubory, DamagedClipboardElementsAreShownAsAnErrorAndLogged) {
    const QString puvodniData = SlozkaDat;
    SlozkaDat = koren + u"data/"_s;
    ASSERT_TRUE(QDir().mkpath(SlozkaDat));
    okno->NovyProjekt();
    ASSERT_EQ(okno->PocetProjektu(), 1);
    tProjekt *p = okno->Projekt(0);
    ASSERT_EQ(okno->SeznamOken().size(), 1u);
    IFormularOkna *plan = okno->SeznamOken()[0];
    plan->Okno().Prvky = &p->VsechnyPrvky;
    const struct {
        const char *proc;
        QByteArray data;
    } pripady[] = {
        {"an unknown kind", QByteArray::fromHex("01000000" "e703") + QByteArray(20, '\0')},
        {"a count past the data", QByteArray::fromHex("00ca9a3b" "2d00") + QByteArray(10, '\0')},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.proc);
        QFile::remove(SlozkaDat + u"Hlaseni.log"_s);
        dialogy.zaznamy.clear();
        auto *md = new QMimeData;
        md->setData(SchrankaPrvku::FormatPrvku(), c.data);
        QGuiApplication::clipboard()->setMimeData(md);
        p->PasteFromClipboard(plan);
        EXPECT_EQ(p->VsechnyPrvky.Count(), 0);
        ASSERT_EQ(dialogy.zaznamy.size(), 1u) << qPrintable(dialogy.Texty().join(u" | "_s));
        const auto &z = dialogy.zaznamy.front();
        EXPECT_EQ(z.titulek, u"Chyba"_s);
        EXPECT_FALSE(z.text.isEmpty());
        QFile l(SlozkaDat + u"Hlaseni.log"_s);
        ASSERT_TRUE(l.open(QIODevice::ReadOnly)) << "nothing was logged";
        const QStringList radky = QString::fromUtf8(l.readAll().mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
        ASSERT_EQ(radky.size(), 1);
        EXPECT_EQ(radky.front().split(u'\t').value(3), z.text);
    }
    p->SetZmeneno(false);
    SlozkaDat = puvodniData;
}

// File → Open of a project cut short, "Ano" to opening what could be read: that is part of the
// drawing only, so File → Save asks for a name, and the damaged file stays as it was with no
// backup copy of it taking its place.
TEST_F(HlavniOknoSoubory, WhatOpensOfADamagedFileIsSavedOnlyUnderANameAskedFor) {
    const QString poskozeny = UlozProjekt(u"poskozeny.prj"_s);
    QByteArray bajty;
    {
        QFile f(poskozeny);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        bajty = f.readAll().chopped(10);
        ASSERT_TRUE(f.resize(bajty.size()));
    }
    dialogy.odpovedi = {1};
    tOdpovedUlozeni otevreni;
    otevreni.Priprav(poskozeny);
    okno->Akce(u"aOtevrit"_s)->trigger();
    ASSERT_TRUE(otevreni.videno);
    ASSERT_EQ(okno->PocetProjektu(), 1) << qPrintable(dialogy.Texty().join(u" | "_s));
    ASSERT_EQ(dialogy.Texty().size(), 1);
    EXPECT_TRUE(dialogy.Texty().front().contains(u"Chcete výkres otevřít"_s));
    tOdpovedUlozeni ulozeni;
    ulozeni.Priprav(koren + u"obnoveny.prj"_s);
    // What File → Save runs for the project (the recording windows of this fixture are not
    // the active window the action looks for).
    okno->Projekt(0)->Uloz(false);
    EXPECT_TRUE(ulozeni.videno);
    EXPECT_EQ(ulozeni.navrh, u"poskozeny.prj"_s);
    EXPECT_TRUE(QFile::exists(koren + u"obnoveny.prj"_s));
    EXPECT_FALSE(QFile::exists(koren + u"poskozeny.bak"_s));
    QFile f(poskozeny);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bajty);
}

TEST_F(HlavniOknoSoubory, SaveGoesThroughTheSaveDialog) {
    okno->NovyProjekt();
    tProjekt *p = okno->Projekt(0);
    p->SetZmeneno(true);
    // Cancel: no file, the project still unnamed and changed.
    tOdpovedUlozeni zruseni;
    zruseni.Priprav(QString());
    p->Uloz(false);
    ASSERT_TRUE(zruseni.videno);
    EXPECT_EQ(QDir(zruseni.slozka), QDir(koren));  // a new project proposes the projects folder
    EXPECT_EQ(zruseni.navrh, u"Projekt 1"_s);
    EXPECT_FALSE(p->ZadalNazevSouboru);
    EXPECT_TRUE(p->Zmeneno());
    EXPECT_TRUE(QDir(koren).entryList({u"*.prj"_s}).isEmpty());
    // A name without its extension gets ".prj"; the project is then saved under it.
    tOdpovedUlozeni ulozeni;
    ulozeni.Priprav(u"Zahrada"_s);
    p->Uloz(false);
    ASSERT_TRUE(ulozeni.videno);
    EXPECT_EQ(p->NazevSouboru, koren + u"Zahrada.prj"_s);
    EXPECT_TRUE(p->ZadalNazevSouboru);
    EXPECT_FALSE(p->Zmeneno());
    EXPECT_TRUE(QFile::exists(koren + u"Zahrada.prj"_s));
    // The windows take the file's name and the file heads the recent files.
    const auto titulek = [this] { return static_cast<tZaznamovyFormular *>(okno->SeznamOken().at(0))->titulek; };
    const auto nedavny = [this] { return okno->NedavneSoubory().Soubory().value(0); };
    EXPECT_EQ(titulek(), u"Zahrada - půdorys"_s);
    EXPECT_EQ(nedavny(), koren + u"Zahrada.prj"_s);
    // "Save as" of a named project opens in its folder with its name.
    QDir().mkpath(koren + u"jinam"_s);
    tOdpovedUlozeni jako;
    jako.Priprav(koren + u"jinam/Kopie.prj"_s);
    p->Uloz(true);
    EXPECT_EQ(jako.navrh, u"Zahrada.prj"_s);
    EXPECT_EQ(QDir(jako.slozka), QDir(koren));
    EXPECT_TRUE(QFile::exists(koren + u"jinam/Kopie.prj"_s));
    EXPECT_EQ(titulek(), u"Kopie - půdorys"_s);
    EXPECT_EQ(nedavny(), koren + u"jinam/Kopie.prj"_s);
    // The folder last used is where the next new project is proposed.
    okno->NovyProjekt();
    tProjekt *druhy = okno->Projekt(okno->PocetProjektu() - 1);
    tOdpovedUlozeni dalsi;
    dalsi.Priprav(QString());
    druhy->Uloz(false);
    ASSERT_TRUE(dalsi.videno);
    EXPECT_EQ(QDir(dalsi.slozka), QDir(koren + u"jinam"_s));
}

// A file name here may hold any character but "/" and NUL. The user types such a name into
// the save dialog character by character and presses Enter: the project is saved under that
// very name (Qt's own dialog would read the quotes as a list of names and "*" as a filter);
// File → Open then shows the file in its folder, a click picks it and "Otevřít" opens it.
TEST_F(HlavniOknoSoubory, AnyNameLinuxAllowsIsSavedAndOpenedThroughTheFileDialogs) {
    const QString nazvy[] = {u"Zahrada \"Novák\" <2>|*?"_s, u"hvězda*"_s, u"\"v uvozovkách\""_s, u"Řízení zeleně 2"_s};
    const auto dialog = [] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); };
    for (const QString &nazev : nazvy) {
        SCOPED_TRACE(nazev.toStdString());
        const QString soubor = koren + nazev + u".prj"_s;
        okno->NovyProjekt();
        tProjekt *p = okno->Projekt(okno->PocetProjektu() - 1);
        p->SetZmeneno(true);
        bool ulozeno = false;
        QObject odpovedKola;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola, [&] {
            ASSERT_TRUE(Cekani::Dockej([&] { return dialog() != nullptr; }));
            QFileDialog *d = dialog();
            auto *radek = d->findChild<QLineEdit *>(u"fileNameEdit"_s);
            ASSERT_NE(radek, nullptr);
            radek->setFocus();
            radek->selectAll();
            QTest::keyClick(radek, Qt::Key_Backspace);
            for (QChar c : nazev) QTest::sendKeyEvent(QTest::Click, radek, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::keyClick(radek, Qt::Key_Return);
            ulozeno = !d->isVisible();
            if (d->isVisible()) d->reject();
        });
        p->Uloz(false);  // what Save does with a project never saved
        EXPECT_TRUE(ulozeno) << "the save dialog stayed open";
        EXPECT_EQ(p->NazevSouboru, soubor);
        EXPECT_TRUE(QFileInfo(soubor).isFile());
        EXPECT_EQ(QDir(koren).entryList({u"*.prj"_s}, QDir::Files).count(nazev + u".prj"_s), 1);
        p->Zaviram_Neukladat = true;
        okno->ProvedAkci(u"aZavrit"_s);
        ASSERT_EQ(okno->PocetProjektu(), 0);

        bool vybrano = false;
        QObject odpovedKola2;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola2, [&] {
            ASSERT_TRUE(Cekani::Dockej([&] { return dialog() != nullptr; }));
            QFileDialog *d = dialog();
            d->setDirectory(koren);
            auto *model = d->findChild<QFileSystemModel *>();
            auto *seznam = d->findChild<QListView *>(u"listView"_s);
            ASSERT_TRUE(model && seznam);
            ASSERT_TRUE(Cekani::Dockej([&] {
                const QModelIndex i = model->index(soubor);
                return i.isValid() && !seznam->visualRect(i).isEmpty();
            })) << "the file is not listed";
            const QModelIndex i = model->index(soubor);
            seznam->scrollTo(i);
            QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualRect(i).center());
            auto *tlacitka = d->findChild<QDialogButtonBox *>(u"buttonBox"_s);
            ASSERT_NE(tlacitka, nullptr);
            QPushButton *otevrit = tlacitka->button(QDialogButtonBox::Open);
            ASSERT_NE(otevrit, nullptr);
            QTest::mouseClick(otevrit, Qt::LeftButton);
            vybrano = !d->isVisible();
            if (d->isVisible()) d->reject();
        });
        okno->Akce(u"aOtevrit"_s)->trigger();
        EXPECT_TRUE(vybrano) << "the open dialog stayed open";
        ASSERT_EQ(okno->PocetProjektu(), 1);
        EXPECT_EQ(okno->Projekt(0)->NazevSouboru, soubor);
        okno->Projekt(0)->Zaviram_Neukladat = true;
        okno->ProvedAkci(u"aZavrit"_s);
    }
}

// A name typed with "/" at its end names a folder, in the save and the open dialog alike: the
// dialog goes into it and stays open; a folder that is not there is said and nothing is saved
// (never a file with no name but its extension, inside the folder). A quoted name of a folder
// with no "/" goes into it too, as Qt does for any other folder's name.
TEST_F(HlavniOknoSoubory, ANameEndingInASlashGoesIntoItsFolderInTheFileDialogs) {
    const QString slozky[] = {u"Složka \"A\""_s, u"Obyčejná"_s, u"hvězda*"_s};
    for (const QString &n : slozky) ASSERT_TRUE(QDir(koren).mkdir(n));
    const auto dialog = [] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); };
    const auto pis = [](QFileDialog *d, const QString &text) {
        auto *radek = d->findChild<QLineEdit *>(u"fileNameEdit"_s);
        if (!radek) return false;
        radek->setFocus();
        radek->selectAll();
        QTest::keyClick(radek, Qt::Key_Backspace);
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, radek, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(radek, Qt::Key_Return);
        return true;
    };
    struct tPripad {
        bool ulozit;
        QString napsano;
        QString slozka;  // the folder the dialog goes into; empty where none is there
    };
    const tPripad pripady[] = {
        {true, u"Složka \"A\"/"_s, u"Složka \"A\""_s},
        {true, u"Obyčejná/"_s, u"Obyčejná"_s},
        {true, u"hvězda*/"_s, u"hvězda*"_s},
        {true, u"Složka \"A\""_s, u"Složka \"A\""_s},
        {true, u"Chybí \"B\"/"_s, {}},
        {true, u"Chybí/"_s, {}},
        {false, u"Složka \"A\"/"_s, u"Složka \"A\""_s},
        {false, u"hvězda*"_s, u"hvězda*"_s},
        {false, u"Chybí \"B\"/"_s, {}},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE((c.ulozit ? "save: " : "open: ") + c.napsano.toStdString());
        dialogy.zaznamy.clear();
        okno->NovyProjekt();
        tProjekt *p = okno->Projekt(okno->PocetProjektu() - 1);
        p->SetZmeneno(true);
        bool otevrenDal = false;
        QString kde;
        bool ulozenoUvnitr = false;
        QObject odpovedKola3;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola3, [&] {
            ASSERT_TRUE(Cekani::Dockej([&] { return dialog() != nullptr; }));
            QFileDialog *d = dialog();
            d->setDirectory(koren);
            ASSERT_TRUE(pis(d, c.napsano));
            otevrenDal = d->isVisible();
            kde = d->directory().absolutePath();
            // Inside the folder, a name saves there.
            if (otevrenDal && c.ulozit && !c.slozka.isEmpty()) {
                ASSERT_TRUE(pis(d, u"Zahrada"_s));
                ulozenoUvnitr = !d->isVisible();
            }
            if (d->isVisible()) d->reject();
        });
        if (c.ulozit) p->Uloz(false);
        else okno->Akce(u"aOtevrit"_s)->trigger();
        EXPECT_TRUE(otevrenDal) << "the dialog closed";
        if (c.slozka.isEmpty()) {
            EXPECT_EQ(QDir(kde), QDir(koren));
            ASSERT_EQ(dialogy.zaznamy.size(), 1u) << qPrintable(dialogy.Texty().join(u" | "_s));
            const QString chybi = QDir::cleanPath(koren + c.napsano);
            EXPECT_EQ(dialogy.zaznamy[0].text, u"Složka %1 neexistuje."_s.arg(chybi));
        } else {
            EXPECT_EQ(QDir(kde), QDir(koren + c.slozka));
            EXPECT_TRUE(dialogy.zaznamy.empty()) << qPrintable(dialogy.Texty().join(u" | "_s));
        }
        if (c.ulozit && !c.slozka.isEmpty()) {
            EXPECT_TRUE(ulozenoUvnitr) << "the name typed inside the folder did not save";
            EXPECT_EQ(p->NazevSouboru, koren + c.slozka + u"/Zahrada.prj"_s);
            EXPECT_TRUE(QFile::remove(koren + c.slozka + u"/Zahrada.prj"_s));
        }
        // No file saved under no name, anywhere.
        for (const QString &n : slozky) EXPECT_FALSE(QFileInfo::exists(koren + n + u"/.prj"_s)) << qPrintable(n);
        EXPECT_FALSE(QFileInfo::exists(koren + u".prj"_s));
        EXPECT_TRUE(QDir(koren).entryList({u"*.prj"_s}, QDir::Files | QDir::Hidden).isEmpty());
        while (okno->PocetProjektu() > 0) {
            okno->Projekt(0)->Zaviram_Neukladat = true;
            okno->ProvedAkci(u"aZavrit"_s);
        }
    }
}

// A whole path typed into the file dialog, character by character so that the dialog's completer
// offers the names it knows on the way, and Enter open or save that very file, from whatever
// folder the dialog showed: the Enter is never taken by the completer to go into a folder and
// empty the name. A path to no file, when opening, is said and stays to be mended.
TEST_F(HlavniOknoSoubory, AWholePathTypedAndEnterOpensOrSavesThatFile) {
    const auto dialog = [] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); };
    ASSERT_TRUE(QDir(koren).mkdir(u"Zahrady"_s));
    ASSERT_TRUE(QDir(koren).mkdir(u"Jinde"_s));
    // Names that share their start with the one typed, and a folder that does too.
    const QString stavajici = UlozProjekt(u"Zahrady/Zahrada.prj"_s);
    UlozProjekt(u"Zahrady/Zahrada stará.prj"_s);
    ASSERT_TRUE(QDir(koren).mkdir(u"Zahrady/Zahrada"_s));
    struct tPripad {
        bool ulozit;
        QString soubor;
        bool chybi = false;
    };
    const tPripad pripady[] = {
        {false, stavajici},
        {false, koren + u"Zahrady/Zahrada stará.prj"_s},
        {true, koren + u"Zahrady/Zahrada nová.prj"_s},
        {true, koren + u"Zahrady/Zahrada 2.prj"_s},
        {false, koren + u"Zahrady/Zahrada chybí.prj"_s, true},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE((c.ulozit ? "save: " : "open: ") + c.soubor.toStdString());
        dialogy.zaznamy.clear();
        tProjekt *p = nullptr;
        if (c.ulozit) {
            okno->NovyProjekt();
            p = okno->Projekt(okno->PocetProjektu() - 1);
            p->SetZmeneno(true);
        }
        bool zavren = false;
        QString zbylo;
        QObject odpovedKola;  // the answer goes with this turn of the loop, whose locals it captures
        QTimer::singleShot(0, &odpovedKola, [&] {
            ASSERT_TRUE(Cekani::Dockej([&] { return dialog() != nullptr; }));
            QFileDialog *d = dialog();
            d->setDirectory(koren + u"Jinde"_s);
            auto *radek = d->findChild<QLineEdit *>(u"fileNameEdit"_s);
            ASSERT_NE(radek, nullptr);
            radek->setFocus();
            radek->selectAll();
            QTest::keyClick(radek, Qt::Key_Backspace);
            for (QChar ch : c.soubor) QTest::sendKeyEvent(QTest::Click, radek, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::keyClick(radek, Qt::Key_Return);
            zavren = !d->isVisible();
            if (!zavren) {
                zbylo = d->directory().absolutePath() + u" | "_s + radek->text();
                d->reject();
            }
        });
        if (c.ulozit) p->Uloz(false);
        else okno->Akce(u"aOtevrit"_s)->trigger();
        if (c.chybi) {
            EXPECT_FALSE(zavren);
            EXPECT_EQ(zbylo, koren + u"Jinde | "_s + c.soubor) << "the dialog did not keep its folder and the path typed";
            ASSERT_EQ(dialogy.zaznamy.size(), 1u) << qPrintable(dialogy.Texty().join(u" | "_s));
            EXPECT_EQ(dialogy.zaznamy[0].text, u"Soubor %1 neexistuje."_s.arg(c.soubor));
            EXPECT_EQ(okno->PocetProjektu(), 0);
            continue;
        }
        EXPECT_TRUE(dialogy.zaznamy.empty()) << qPrintable(dialogy.Texty().join(u" | "_s));
        EXPECT_TRUE(zavren) << "the dialog stayed open on " << zbylo.toStdString();
        if (c.ulozit) {
            EXPECT_EQ(p->NazevSouboru, c.soubor);
            EXPECT_TRUE(QFileInfo(c.soubor).isFile());
        } else {
            ASSERT_EQ(okno->PocetProjektu(), 1);
            EXPECT_EQ(okno->Projekt(0)->NazevSouboru, c.soubor);
        }
        while (okno->PocetProjektu() > 0) {
            okno->Projekt(0)->Zaviram_Neukladat = true;
            okno->ProvedAkci(u"aZavrit"_s);
        }
    }
}

// A recording box that, while it waits, lets the autosave timer tick again, as the real box's
// event loop does.
struct tZaznamSTikanim : tZaznamDialogu {
    std::function<void()> behemZpravy;
    void Zprava(const QString &titulek, const QString &text) override {
        tZaznamDialogu::Zprava(titulek, text);
        if (behemZpravy) behemZpravy();
    }
};

TEST_F(HlavniOknoSoubory, AFailingAutosaveIsSaidOnceAnIntervalAndKeepsNoOtherProjectFromItsCopy) {
    // Two changed projects; the first (two windows) has its copy in a place the disk refuses
    // (a folder under a plain file, as a removed or full disk does).
    const QString puvodniSlozka = SlozkaAutoSave;
    const int puvodniInterval = ConfigDat::Config().AutoSave;
    SlozkaAutoSave = koren + "autosave/";
    QDir().mkpath(SlozkaAutoSave);
    ConfigDat::Config().AutoSave = 10;
    QFile blokuje(koren + "blokuje");
    ASSERT_TRUE(blokuje.open(QIODevice::WriteOnly));
    blokuje.close();
    okno->FileOpen0(UlozProjekt(u"a.prj"_s, 2), false);
    okno->FileOpen0(UlozProjekt(u"b.prj"_s), false);
    ASSERT_EQ(okno->PocetProjektu(), 2);
    tProjekt *a = okno->Projekt(0), *b = okno->Projekt(1);
    ASSERT_EQ(a->Okna().size(), 2u);
    const QString spatne = koren + "blokuje/ABCDEFGH - a.!prj";
    a->fAutoSave.Soubor = spatne;
    for (tProjekt *p : {a, b}) {
        p->SetZmeneno(true);
        p->fAutoSave.NaposledyUlozeno = QDateTime::currentDateTime().addSecs(-11 * 60);
    }
    tZaznamSTikanim zaznam;
    // The box waits longer than the interval, and the timer ticks meanwhile.
    int tiku = 0;
    zaznam.behemZpravy = [&] {
        ++tiku;
        zaznam.behemZpravy = {};
        a->fAutoSave.NaposledyUlozeno = QDateTime::currentDateTime().addSecs(-11 * 60);
        okno->AutoUkladaniTimer();
    };
    okno->AutoUkladaniTimer();
    ASSERT_EQ(zaznam.zaznamy.size(), 1u) << qPrintable(zaznam.Texty().join(u" | "_s));
    EXPECT_EQ(zaznam.zaznamy[0].druh, u"Zprava"_s);
    const QString text = zaznam.zaznamy[0].text;
    EXPECT_TRUE(text.startsWith(u"Automatické uložení projektu »a.prj« se nezdařilo: "_s)) << qPrintable(text);
    EXPECT_TRUE(text.endsWith(u"Další pokus proběhne za 10 min."_s)) << qPrintable(text);
    EXPECT_EQ(tiku, 1);
    // The other project has its copy all the same; the failing one stays changed.
    EXPECT_TRUE(QFile::exists(b->fAutoSave.Soubor));
    EXPECT_TRUE(a->Zmeneno());
    EXPECT_FALSE(QFile::exists(spatne));

    // Once the box is answered, the interval being over, the next tick tries again and says so
    // once; the ticks within the new interval say nothing and try nothing.
    for (int i = 0; i < 5; ++i) okno->AutoUkladaniTimer();
    EXPECT_EQ(zaznam.zaznamy.size(), 2u) << qPrintable(zaznam.Texty().join(u" | "_s));

    // Once the place takes files again and the interval has passed, the copy is written.
    ASSERT_TRUE(QFile::remove(koren + "blokuje"));
    ASSERT_TRUE(QDir().mkpath(koren + "blokuje"));
    a->fAutoSave.NaposledyUlozeno = QDateTime::currentDateTime().addSecs(-11 * 60);
    okno->AutoUkladaniTimer();
    EXPECT_EQ(zaznam.zaznamy.size(), 2u) << qPrintable(zaznam.Texty().join(u" | "_s));
    QFile kopie(spatne);
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kopie.readAll().startsWith("PRJ\x1A"));
    for (tProjekt *p : {a, b}) p->SetZmeneno(false);
    ConfigDat::Config().AutoSave = puvodniInterval;
    SlozkaAutoSave = puvodniSlozka;
}

// The program started on a data folder (-D, as the run command starts it on the sample data)
// opens its first open dialog there, where the sample garden lies; started without one, in
// the projects folder.
TEST_F(HlavniOknoSoubory, TheFirstOpenDialogStartsAmongTheDataTheProgramWasStartedOn) {
    struct tSlozky {
        QString program = SlozkaProgramu, textury = SlozkaTextur, data = SlozkaDat, autosave = SlozkaAutoSave,
                projekty = SlozkaProjektu, otevreni = SlozkaOtevreni, mistni = SlozkaUzivateleMistni,
                dokumenty = SlozkaDokumentu, temp = SlozkaTemp;
        ~tSlozky() {
            SlozkaProgramu = program;
            SlozkaTextur = textury;
            SlozkaDat = data;
            SlozkaAutoSave = autosave;
            SlozkaProjektu = projekty;
            SlozkaOtevreni = otevreni;
            SlozkaUzivateleMistni = mistni;
            SlozkaDokumentu = dokumenty;
            SlozkaTemp = temp;
            NastavParametryPrikazoveRadky({});
        }
    } vrat;
    SlozkaProgramu = koren + u"prog/"_s;
    SlozkaUzivateleMistni = koren + u"mistni/HTW-K/"_s;
    SlozkaDokumentu = koren + u"dokumenty/"_s;
    SlozkaTemp = koren + u"tmp/"_s;
    for (const QString &d : {SlozkaProgramu + u"Textury"_s, SlozkaProgramu + u"Data"_s, SlozkaTemp, SlozkaDokumentu})
        ASSERT_TRUE(QDir().mkpath(d));
    const QString data = koren + u"vzorova data"_s;
    ASSERT_TRUE(QDir().mkpath(data));
    {
        QFile ukazka(data + u"/Ukazka.prj"_s);
        ASSERT_TRUE(ukazka.open(QIODevice::WriteOnly));
    }
    struct {
        QStringList parametry;
        QString slozka;
    } const pripady[] = {
        {{u"-D"_s, data}, data},
        {{u"-D"_s, koren + u"neni"_s}, koren + u"prog/Projekty"_s},  // no such folder: as without
        {{}, koren + u"prog/Projekty"_s},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.parametry.join(u' ').toStdString());
        NastavParametryPrikazoveRadky(c.parametry);
        SetUpDataFolders(tHtwIni{}, tConfig{});
        okno = std::make_unique<THlavniOkno>();
        tOdpovedUlozeni odpoved;
        odpoved.Priprav({});
        okno->Akce(u"aOtevrit"_s)->trigger();
        ASSERT_TRUE(odpoved.videno);
        EXPECT_EQ(odpoved.slozka, c.slozka);
    }
    // A project opened from another folder: the next open dialog starts there, and what a
    // project never saved exports is proposed there too.
    ASSERT_TRUE(QDir().mkpath(koren + u"zahrady"_s));
    const QString vila = UlozProjekt(u"zahrady/Vila.prj"_s);
    tOdpovedUlozeni otevri;
    otevri.Priprav(vila);
    okno->Akce(u"aOtevrit"_s)->trigger();
    ASSERT_TRUE(otevri.videno);
    ASSERT_EQ(okno->PocetProjektu(), 1);
    tOdpovedUlozeni znovu;
    znovu.Priprav({});
    okno->Akce(u"aOtevrit"_s)->trigger();
    EXPECT_EQ(znovu.slozka, koren + u"zahrady"_s);
    EXPECT_EQ(QFileInfo(NavrhSouboru(u"Projekt 2"_s, u"png"_s, u"Plán"_s)).absolutePath(), koren + u"zahrady"_s);
}

} // namespace
