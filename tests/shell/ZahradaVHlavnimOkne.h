#pragma once
// The sample garden opened in the real main window as a user opens a project file, with the
// program's start-up registrations and its own dialogs behind the project's commands: for the
// sweeps that run the program's commands and element dialogs over every kind it holds. The
// windows a sweep works in are the garden's plan, a window of each of its layouts and one of
// its terrain. Modal dialogs the program opens are handed to the answer the sweep set.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "CestyBuildu.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "plantdb/DrevinyGlobalne.h"
#include "plantdb/DrevinyProjektu.h"
#include "planview/ui/ZobrazeniForm.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ui/RozvrzeniForm.h"
#include "project/DialogyProjektu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/SluzbyProjektu.h"
#include "shell/ui/DialogyPlanu.h"
#include "shell/ui/HlavniOkno.h"

// What a step taken changes in the project's undo list: the place, the count and the newest
// step. The list keeps the last 50 steps; once it is full a new step pushes the oldest out and
// leaves the place and the count as they were, but the newest step is then another one (made
// while the one before it was still held, it cannot share its address). Equal states: no step
// was taken or taken back.
struct tStavUndo {
    explicit tStavUndo(const tProjekt &p)
        : pozice(p.UndoZaznamy.AktPozice), pocet(p.UndoZaznamy.Count()),
          nejnovejsi(pocet > 0 ? p.UndoZaznamy[pocet - 1] : nullptr),
          predPozici(pozice > 0 ? p.UndoZaznamy[pozice - 1] : nullptr) {}
    bool operator==(const tStavUndo &) const = default;
    // Whether a command took a step since: a later place, or another step in the place before
    // it (a full list drops its oldest to take a new one).
    bool VzalKrok(const tProjekt &p) const {
        const int ted = p.UndoZaznamy.AktPozice;
        return ted > pozice || (ted > 0 && p.UndoZaznamy[ted - 1] != predPozici);
    }
    int pozice, pocet;
    const tUndoZaznam *nejnovejsi, *predPozici;
};

class tZahradaVHlavnimOkne {
public:
    using tRegistrace =
        tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                      tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                      tKrokRegistrace::FormulareShp, tKrokRegistrace::FormulareGeodezie, tKrokRegistrace::FormularePrvku,
                      tKrokRegistrace::InformaceOVyrobcich, tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms,
                      tKrokRegistrace::OknaPlanu, tKrokRegistrace::Shell, tKrokRegistrace::RostlinyProjektu,
                      tKrokRegistrace::Sestavy>;

    struct tOknoZahrady {
        QString nazev;
        IFormularOkna *okno;
    };

    // okna3D: the garden's axonometric and perspective windows are opened too, from the plan
    // by their menu items (they need the OpenGL windows of an X server).
    explicit tZahradaVHlavnimOkne(bool okna3D = false) : fOkna3D(okna3D) {
        const QString data = QStringLiteral(HORTANA_BINARY_DIR "/sample-data/");
        for (const char *n : {"Dreviny.dat", "Dreviny-CS.dat", "Dreviny-SK.dat", "Poznamky.dat"})
            QFile::copy(data + QLatin1String(n), fSlozka.filePath(QLatin1String(n)));
        const QString slozka = fSlozka.path() + QLatin1Char('/');
        DrevinyGlobalne::Otevri(slozka, slozka);
        fDreviny = std::make_unique<tDrevinyProjektu>(DrevinyGlobalne::Databanka());
        fPredchoziDreviny = SluzbyProjektu::NastavDreviny(fDreviny.get());
        fPredchoziDialogy = DialogyProjektu::Nastav(&fDialogy);
        fPredchoziHlavni = ZobrazeniForm::HlavniOkno();
        // What a command hands to the desktop (a page, a file to show) reaches a stand-in.
        QDir().mkpath(fSlozka.filePath(QStringLiteral("bin")));
        if (QFile opener(fSlozka.filePath(QStringLiteral("bin/xdg-open"))); opener.open(QIODevice::WriteOnly)) {
            opener.write("#!/bin/sh\nexit 0\n");
            opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
        }
        fPredchoziPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(fSlozka.filePath(QStringLiteral("bin"))) + ':' + fPredchoziPath);
        // The copies the autosave timer writes while a sweep runs go to the fixture's folder,
        // not into the folder the tests were started from, where they would stay behind.
        fPredchoziAutoSave = SlozkaAutoSave;
        SlozkaAutoSave = fSlozka.filePath(QStringLiteral("Autosave")) + QLatin1Char('/');
        QDir().mkpath(SlozkaAutoSave);
        // The sweeps save the garden under a name of their own.
        Soubor = fSlozka.filePath(QStringLiteral("Ukazka.prj"));
        fPuvodni = data + QStringLiteral("Ukazka.prj");
        Hlavni = std::make_unique<THlavniOkno>();
        Hlavni->resize(1280, 800);
        Hlavni->show();
        if (!Otevri()) return;
        fOdpovidac.setInterval(0);
        QObject::connect(&fOdpovidac, &QTimer::timeout, [this] { Odpovez(); });
        fOdpovidac.start();
        // A timer does not fire again while its own slot runs: dialogs opened from inside an
        // answer are seen by a timer of their own.
        fVnorenyOdpovidac.setInterval(0);
        QObject::connect(&fVnorenyOdpovidac, &QTimer::timeout, [this] {
            if (fVOdpovedi) Odpovez();
        });
        fVnorenyOdpovidac.start();
    }
    ~tZahradaVHlavnimOkne() {
        fOdpovidac.stop();
        fVnorenyOdpovidac.stop();
        if (Hlavni) Hlavni->UkonciBezDotazu();
        Hlavni.reset();
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ZobrazeniForm::NastavHlavniOkno(fPredchoziHlavni);
        DialogyProjektu::Nastav(fPredchoziDialogy);
        SluzbyProjektu::NastavDreviny(fPredchoziDreviny);
        DrevinyGlobalne::Zavri();
        qputenv("PATH", fPredchoziPath);
        SlozkaAutoSave = fPredchoziAutoSave;
    }
    tZahradaVHlavnimOkne(const tZahradaVHlavnimOkne &) = delete;
    tZahradaVHlavnimOkne &operator=(const tZahradaVHlavnimOkne &) = delete;

    bool Otevrena() const { return Projekt && !Okna.empty(); }

    // The garden closed without saving and opened again from the sample as it ships, with
    // its windows: after a change a sweep could not take back, the next run starts from the
    // same garden. The windows are new objects (the earlier ones are freed).
    bool OtevriZnovu() { return OtevriZnovu(fZaklad); }
    // The garden a sweep prepared (its optional values set) taken from now on for the garden
    // as it ships: OtevriZnovu() opens these bytes.
    void Zaklad(const QByteArray &soubor) { fZaklad = soubor; }
    // Alike, from the bytes of a project file the sweep made instead of the sample.
    bool OtevriZnovu(const QByteArray &soubor) {
        fObsah = soubor;
        if (Projekt) {
            Projekt->Zaviram_Neukladat = true;
            Aktivuj(Projekt->Okna().front());
            Spust(QStringLiteral("aZavrit"));
            for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        Projekt = nullptr;
        Okna.clear();
        if (Hlavni->PocetProjektu() != 0) return false;
        return Otevri();
    }

    // The project as its save writes it.
    QByteArray Ulozeno() const {
        TMemoryStream m;
        Projekt->Put(m);
        return m.Data();
    }

    // The window brought to the front as a user clicks into it.
    bool Aktivuj(IFormularOkna *okno) {
        Hlavni->NastavAktivniOkno(okno);
        okno->Ukaz(false);
        return Hlavni->AktivniOkno() == okno;
    }

    // Runs an action of the main window as its menu item or key does; each modal dialog it
    // opens is given to odpoved (by default answered with a click on OK, then on Storno when
    // OK leaves it open). Returns the number of dialogs answered.
    int Spust(const QString &akce, std::function<void(QDialog &)> odpoved = {}) {
        fOdpoved = odpoved ? std::move(odpoved) : [](QDialog &d) { KlikniOk(d); };
        fOdpovezeno = 0;
        Hlavni->UpravMenu();
        if (QAction *a = Hlavni->Akce(akce); a && a->isEnabled()) a->trigger();
        QCoreApplication::processEvents();
        fOdpoved = {};
        return fOdpovezeno;
    }

    // Does what the user does (a click, a key) and hands each modal dialog it opens to
    // odpoved as Spust does (by default cancelled). Returns the number of dialogs answered.
    int Proved(const std::function<void()> &co, std::function<void(QDialog &)> odpoved = {}) {
        fOdpoved = odpoved ? std::move(odpoved) : [](QDialog &d) { d.reject(); };
        fOdpovezeno = 0;
        co();
        QCoreApplication::processEvents();
        fOdpoved = {};
        return fOdpovezeno;
    }
    // How the modal dialogs opened by the user's own keys and clicks (not through Spust) are
    // answered from now on; without it they are cancelled.
    void Odpovidej(std::function<void(QDialog &)> odpoved) { fOdpoved = std::move(odpoved); }

    // A real click on the dialog's OK (a button captioned "OK"), and on its Storno when the
    // dialog stays open (OK refused a value: the refusal is the sweep's to report).
    static void KlikniOk(QDialog &d) {
        if (QPushButton *ok = Tlacitko(d, QStringLiteral("OK"))) QTest::mouseClick(ok, Qt::LeftButton);
        if (d.isVisible())
            if (QPushButton *storno = Tlacitko(d, QStringLiteral("Storno"))) QTest::mouseClick(storno, Qt::LeftButton);
        if (d.isVisible()) d.reject();
    }
    static QPushButton *Tlacitko(QDialog &d, const QString &text) {
        for (QPushButton *b : d.findChildren<QPushButton *>())
            if (b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')) == text) return b;
        return nullptr;
    }

    // The answer to a dialog the answered one opens in turn (a question, a nested settings
    // dialog): true when it answered it.
    std::function<bool(QDialog &)> Vnorene;

    tZaznamDialogu Zpravy;
    QString Soubor;
    std::unique_ptr<THlavniOkno> Hlavni;
    tProjekt *Projekt = nullptr;
    std::vector<tOknoZahrady> Okna;

private:
    bool Otevri() {
        QFile::remove(Soubor);
        if (!fObsah.isEmpty()) {
            QFile f(Soubor);
            if (!f.open(QIODevice::WriteOnly) || f.write(fObsah) != fObsah.size()) return false;
        } else if (!QFile::copy(fPuvodni, Soubor)) {
            return false;
        }
        QFile(Soubor).setPermissions(QFile(Soubor).permissions() | QFileDevice::WriteOwner);
        try {
            Hlavni->FileOpen0(Soubor, false);
        } catch (...) {
            return false;
        }
        Projekt = Hlavni->AktivniProjekt();
        if (!Projekt || Projekt->Okna().empty()) return false;
        Okna.push_back({QStringLiteral("půdorys"), Projekt->Okna().front()});
        for (int i = 0; i < Projekt->Rozvrzeni.Count(); ++i)
            if (auto *rt = dynamic_cast<tRozvrzeniTisku *>(Projekt->Rozvrzeni.GetItem(i))) {
                TRozvrzeniForm::OtevritOkno(Projekt, rt);
                Okna.push_back({QStringLiteral("rozvržení ") + rt->Nazev, Hlavni->AktivniOkno()});
            }
        if (Projekt->Teren.Count() > 0)
            if (IFormularOkna *t = Projekt->VytvorNoveOkno_Teren(0)) Okna.push_back({QStringLiteral("terén"), t});
        if (fOkna3D)
            for (const auto &[nazev, akce] : {std::pair{"axonometrie", "aNoveOknoAxonometrie"}, std::pair{"perspektiva", "aNoveOknoPerspektiva"}}) {
                Aktivuj(Okna.front().okno);
                const size_t pred = Projekt->Okna().size();
                Spust(QString::fromLatin1(akce));
                if (Projekt->Okna().size() != pred + 1) return false;
                Okna.push_back({QString::fromLatin1(nazev), Projekt->Okna().back()});
            }
        return true;
    }

    void Odpovez() {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || d == fVOdpovedi) return;
        // A dialog the answered one opens in turn is given to Vnorene, else cancelled.
        if (fVOdpovedi) {
            if (d == fVnorenyVOdpovedi) return;
            QDialog *vnejsi = std::exchange(fVnorenyVOdpovedi, d);
            // A copy: the answer may set another for the dialogs its own dialog opens.
            const std::function<bool(QDialog &)> vnorene = Vnorene;
            if (!vnorene || !vnorene(*d)) d->reject();
            fVnorenyVOdpovedi = vnejsi;
            return;
        }
        fVOdpovedi = d;
        ++fOdpovezeno;
        if (fOdpoved) fOdpoved(*d);
        else d->reject();
        fVOdpovedi = nullptr;
    }

    bool fOkna3D = false;
    tRegistrace fRegistrace;
    QTemporaryDir fSlozka;
    QString fPuvodni;
    QByteArray fObsah;
    QByteArray fZaklad;
    std::unique_ptr<tDrevinyProjektu> fDreviny;
    IDrevinyProjektu *fPredchoziDreviny = nullptr;
    tDialogyPlanu fDialogy;
    IDialogyProjektu *fPredchoziDialogy = nullptr;
    IHlavniOknoPlanu *fPredchoziHlavni = nullptr;
    QByteArray fPredchoziPath;
    QString fPredchoziAutoSave;
    QTimer fOdpovidac;
    QTimer fVnorenyOdpovidac;
    std::function<void(QDialog &)> fOdpoved;
    int fOdpovezeno = 0;
    QDialog *fVOdpovedi = nullptr;
    QDialog *fVnorenyVOdpovedi = nullptr;
};
