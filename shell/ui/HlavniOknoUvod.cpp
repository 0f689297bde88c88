// The main window's start windows: the welcome screen and the switch panel.
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>

#include "core/Chyby.h"
#include "core/UNIZpravy.h"
#include "core/HtwIniUtil.h"
#include "core/Slozky.h"
#include "core/Verze.h"
#include "shell/Jazyky.h"
#include "shell/Novinky.h"
#include "project/Projekt.h"
#include "shell/ui/HlavniOkno.h"
#include "shell/ui/NovinkyForm.h"
#include "shell/ui/OdeslaniInformaciForm.h"
#include "shell/ui/OProgramuForm.h"
#include "shell/ui/PrepinaciPanelForm.h"
#include "shell/ui/UvodniObrazovkaForm.h"

namespace {
std::function<void(QWidget *, int)> &KvizRostlin() {
    static std::function<void(QWidget *, int)> f;
    return f;
}
} // namespace

std::function<void(QWidget *, int)> THlavniOkno::NastavKvizRostlin(std::function<void(QWidget *, int)> kviz) {
    std::swap(KvizRostlin(), kviz);
    return kviz;
}
bool THlavniOkno::KvizRostlinJe() { return bool(KvizRostlin()); }

void THlavniOkno::UkazUvodniObrazovku(bool novy, bool nedavne, bool ukazky) {
    int vysledek = -1;
    QString soubor;
    QByteArray data;
    {
        TUvodniObrazovkaForm f(this);
        f.Nastav(novy, nedavne, ukazky);
        if (f.exec() != QDialog::Accepted) return;
        vysledek = f.Vysledek;
        soubor = f.VysledekSoubor;
        data = f.VysledekData;
    }
    try {
        if (vysledek == 1) {
            if (!JeSouborJizOtevren(soubor, true)) FileOpen0(soubor, false);
        } else if (vysledek == 2) {
            FileOpen0(QString(), false, data);
        }
        // 0: the new project is the empty one already open.
    } catch (const ExAbort &) {
    } catch (const ExHortana &e) {
        UNI::OhlasChybu(e.Zprava());
    }
}

void THlavniOkno::UkazPrepinaciPanel() {
    for (;;) {
        int volba = 0;
        {
            TPrepinaciPanelForm f(this, bool(KvizRostlin()));
            if (f.exec() != QDialog::Accepted) return;
            volba = f.vyb_Vysledek;
        }
        if ((volba != 2 && volba != 3) || !KvizRostlin()) return;
        KvizRostlin()(this, volba);
    }
}

void THlavniOkno::ZkusZobrazitNovinky() {
    // Without a data folder there is nowhere to remember the news as seen.
    if (SlozkaDat.isEmpty() && !HtwIniUtil::HtwIni().VersionInfoInProjectDir) return;
    const QString soubor = Novinky::SouborVerze();
    // A fresh installation has no record yet: its user has nothing to catch up on, so the
    // version is only noted (an installation whose data folder cannot be written would
    // otherwise show the news at every start).
    if (!QFileInfo::exists(soubor)) {
        Novinky::ZapisVerzi(soubor, kVerzeProgramu);
        return;
    }
    const int videl = Novinky::PrectiVerzi(soubor);
    if (videl >= kVerzeProgramu) return;
    {
        TNovinkyForm f(this);
        f.Nastav(videl);
        f.exec();
    }
    // Seen: the news do not come again (a folder that cannot be written only brings them back).
    Novinky::ZapisVerzi(soubor, kVerzeProgramu);
}

void THlavniOkno::UkazNovinky() {
    auto *f = new TNovinkyForm(this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Nastav(0);
    f->show();
}

void THlavniOkno::UkazOProgramu() {
    TOProgramuForm f(this, DatumSestaveni());
    f.exec();
}

void THlavniOkno::UkazOdeslaniInformaci() {
    TOdeslaniInformaciOPocitaciForm f(this);
    f.exec();
}

void THlavniOkno::NaplnJazyky(QMenu *jazyk) {
    jazyk->clear();
    const QString program = QCoreApplication::applicationFilePath();
    const QFileInfo fi(program);
    const std::vector<tJazyk> jazyky = Jazyky::Najdi(fi.absolutePath(), fi.completeBaseName());
    jazyk->setEnabled(!jazyky.empty());
    if (jazyky.empty()) return;
    std::vector<tJazyk> polozky{{QString(), QStringLiteral("[výchozí/default]")}};
    polozky.insert(polozky.end(), jazyky.begin(), jazyky.end());
    const QString zvoleny = Jazyky::Zvoleny(program);
    for (const tJazyk &j : polozky) {
        QAction *a = jazyk->addAction(j.Nazev);
        a->setObjectName(j.Kod.isEmpty() ? QStringLiteral("Dflt1") : j.Kod + QStringLiteral("1"));
        a->setCheckable(true);
        a->setChecked(j.Kod == zvoleny);
        const QString kod = j.Kod;
        connect(a, &QAction::triggered, this, [this, jazyk, program, kod] {
            Jazyky::Zvol(program, kod);
            for (QAction *b : jazyk->actions()) b->setChecked(b == sender());
            UNI::ZobrazUpozorneni(QStringLiteral("Změna se projeví při příštím spuštění programu.\n\nThis change will take "
                                                 "effect when you next time start the program."));
        });
    }
}
