#include "shell/NedavneSoubory.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <future>
#include <mutex>

#include "core/UNIZpravy.h"

using namespace Qt::StringLiterals;

namespace {
// The last write started on a worker thread; each new one waits for the one before it.
struct tZapisyNaPozadi {
    std::mutex zamek;
    std::shared_future<void> posledni;
};
tZapisyNaPozadi &ZapisyNaPozadi() {
    // Never destroyed: a list may still be waited for while the program ends.
    static auto *z = new tZapisyNaPozadi;
    return *z;
}

void ZapisSeznam(const QString &klic, const QStringList &soubory) {
    QSettings s;
    s.beginGroup(klic);
    s.remove(u"Files"_s);
    s.setValue(u"Count"_s, int(soubory.size()));
    for (int i = 0; i < soubory.size(); ++i) s.setValue(u"File%1"_s.arg(i + 1), soubory.at(i));
}
} // namespace

tRecentFiles::tRecentFiles(const QString &klicRegistru, QList<QAction *> menu, int maxPocet)
    : fKlicRegistru(klicRegistru), fMaxPocet(std::max(0, maxPocet)) {
    for (QAction *a : menu) fMenu << a;
}

tRecentFiles::~tRecentFiles() { Dokonci(); }

void tRecentFiles::Dokonci() {
    std::shared_future<void> posledni;
    {
        tZapisyNaPozadi &z = ZapisyNaPozadi();
        std::lock_guard<std::mutex> l(z.zamek);
        posledni = z.posledni;
    }
    if (posledni.valid()) posledni.wait();
}

void tRecentFiles::UlozNaPozadi() const {
    tZapisyNaPozadi &z = ZapisyNaPozadi();
    std::lock_guard<std::mutex> l(z.zamek);
    z.posledni = std::async(std::launch::async,
                            [predtim = z.posledni, klic = fKlicRegistru, soubory = fSoubory]() mutable {
                                // The write before is let go once done, so that its thread is
                                // joined now rather than the writes of a session held in a chain.
                                if (predtim.valid()) predtim.wait();
                                predtim = {};
                                ZapisSeznam(klic, soubory);
                            })
                     .share();
}

QString tRecentFiles::PorovnavaciCesta(const QString &soubor) {
    const QFileInfo fi(soubor);
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? fi.absoluteFilePath() : c;
}

QString tRecentFiles::TextPolozky(int i, const QString &soubor) {
    return u"&%1. %2"_s.arg(i).arg(soubor.isEmpty() ? u"-"_s : UNI::TextPolozky(soubor));
}

void tRecentFiles::Load() {
    Dokonci();
    fSoubory.clear();
    QSettings s;
    s.beginGroup(fKlicRegistru);
    if (s.contains(u"Count"_s)) {
        bool ok = false;
        const qlonglong pocet = s.value(u"Count"_s).toLongLong(&ok);
        // A damaged count reads nothing; a huge one reads no more than the list holds.
        const int n = ok ? int(std::clamp<qlonglong>(pocet, 0, fMaxPocet)) : 0;
        for (int i = 1; i <= n; ++i) {
            const QString f = s.value(u"File%1"_s.arg(i)).toString();
            if (!f.isEmpty()) fSoubory << f;
        }
    } else if (s.contains(u"Files"_s)) {
        for (const QString &f : s.value(u"Files"_s).toStringList())
            if (!f.isEmpty() && fSoubory.size() < fMaxPocet) fSoubory << f;
    }
    NastavMenu();
}

void tRecentFiles::Save() const {
    Dokonci();
    ZapisSeznam(fKlicRegistru, fSoubory);
}

void tRecentFiles::InsertFile(const QString &soubor) {
    if (soubor.isEmpty()) return;
    const QString klic = PorovnavaciCesta(soubor);
    fSoubory.removeIf([&klic](const QString &f) { return PorovnavaciCesta(f) == klic; });
    fSoubory.prepend(soubor);
    while (fSoubory.size() > fMaxPocet) fSoubory.removeLast();
    NastavMenu();
}

void tRecentFiles::NastavMenu() {
    for (int i = 0; i < fMenu.size(); ++i) {
        QAction *a = fMenu.at(i);
        if (!a) continue;
        const QString soubor = fSoubory.value(i);
        a->setText(TextPolozky(i + 1, soubor));
        a->setData(soubor);
        a->setEnabled(!soubor.isEmpty());
    }
}
