#include "shell/AutoLoaded.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <map>
#include <memory>

#include "core/UNIDatum.h"
#include "project/SouborProjektu.h"

using namespace Qt::StringLiterals;

namespace {
QString ZamekKopie(const QString &kopie) { return kopie + u".lock"_s; }

// The locks of this run's copies, by the copy's path; released when the process ends.
std::map<QString, std::unique_ptr<QLockFile>> &Zamky() {
    static std::map<QString, std::unique_ptr<QLockFile>> z;
    return z;
}

// Whether a live program (this one or another) holds the copy's lock. A lock whose program
// has gone (a crash) counts as free. The lock's age says nothing (a program runs for hours
// with the same lock); a lock written on another computer cannot be checked, so its copy is
// offered rather than hidden for good.
bool JeZiva(const QString &kopie) {
    if (Zamky().count(kopie)) return true;
    const QString zamek = ZamekKopie(kopie);
    if (!QFileInfo::exists(zamek)) return false;
    QLockFile z(zamek);
    z.setStaleLockTime(0);
    if (z.tryLock(0)) {
        z.unlock();
        return false;
    }
    if (z.error() != QLockFile::LockFailedError) return false;
    qint64 pid = 0;
    QString pocitac, program;
    if (!z.getLockInfo(&pid, &pocitac, &program)) return true;
    return pocitac.isEmpty() || pocitac == QSysInfo::machineHostName();
}
} // namespace

QString tAutoLoadPolozka::Text() const {
    QString t = Soubor + u" * ("_s + UNI::DatumACasText(Cas) + u")"_s;
    if (!Projekt.isEmpty()) t += u", kopie projektu "_s + QDir::toNativeSeparators(Projekt);
    return t;
}

std::vector<tAutoLoadPolozka> AutoLoaded::NajdiKopie(const QString &slozka) {
    std::vector<tAutoLoadPolozka> v;
    if (slozka.isEmpty()) return v;
    const QDir d(slozka);
    for (const QFileInfo &fi : d.entryInfoList({u"*.!prj"_s}, QDir::Files | QDir::Hidden, QDir::Name))
        if (!JeZiva(fi.absoluteFilePath()))
            v.push_back({fi.absoluteFilePath(), fi.lastModified(), true, SouborProjektu::UlozenyNazev(fi.absoluteFilePath())});
    return v;
}

void AutoLoaded::Drz(const QString &kopie) {
    // The locks of copies that are gone (their projects closed) go with them.
    std::erase_if(Zamky(), [](const auto &z) { return !QFileInfo::exists(z.first); });
    if (kopie.isEmpty() || Zamky().count(kopie) || !QFileInfo::exists(kopie)) return;
    auto z = std::make_unique<QLockFile>(ZamekKopie(kopie));
    // A lock that cannot be taken (a folder without write access) only leaves the copy
    // unguarded; the copy itself is written all the same.
    if (z->tryLock(0)) Zamky().emplace(kopie, std::move(z));
}

void AutoLoaded::Pust(const QString &kopie) { Zamky().erase(kopie); }
