#include "core/UNISoubory.h"
#include "core/NahradSouborZCesty.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNIZpravy.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <vector>
#include <unistd.h>

namespace {
// The name with its extension (from the last dot of the file's own name) replaced.
QString ZmenPriponu(const QString &fileName, const QString &pripona) {
    const qsizetype lomitko = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype tecka = fileName.lastIndexOf(QLatin1Char('.'));
    const QString zaklad = tecka > lomitko ? fileName.left(tecka) : fileName;
    return zaklad + pripona;
}

QString Pripona(const QString &fileName) {
    const qsizetype lomitko = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype tecka = fileName.lastIndexOf(QLatin1Char('.'));
    return tecka > lomitko ? fileName.mid(tecka) : QString();
}

// Why a write failed, in words the user can act on: Qt reports a short write on a full disk
// as an unknown error.
QString DuvodZapisu(const QFileDevice &f, int chyba) {
    switch (chyba) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return QStringLiteral("na disku není dost místa");
    case EACCES:
    case EPERM:
    case EROFS: return QStringLiteral("složka nepovoluje zápis");
    default: return f.errorString();
    }
}

// Copies a file over the target. The copy is written beside the target and takes its name
// only once it is complete, so a copy that fails half way (a full disk, a folder that refuses
// the write) leaves an older target whole instead of deleted or cut short.
void Kopiruj(const QString &zdroj, const QString &cil, bool naDisk) {
    QFile in(zdroj);
    if (!in.open(QIODevice::ReadOnly)) throw ExHortana(in.errorString());
    if (in.size() == 0) return;  // an empty file is not copied: an older backup is worth more
    if (QFileInfo(cil).isDir()) throw ExHortana(QStringLiteral("\"%1\" je složka.").arg(cil));
    const QString docasny = cil + QStringLiteral(".~tmp");
    QFile::remove(docasny);  // a copy left by an earlier failure
    QFile out(docasny);
    const auto selhani = [&](const QString &duvod) {
        out.close();
        QFile::remove(docasny);
        return ExHortana(duvod);
    };
    errno = 0;
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) throw selhani(DuvodZapisu(out, errno));
    QByteArray blok;
    while (!in.atEnd()) {
        blok = in.read(1 << 20);
        if (blok.isEmpty() && in.error() != QFileDevice::NoError) throw selhani(in.errorString());
        errno = 0;
        if (out.write(blok) != blok.size()) throw selhani(DuvodZapisu(out, errno));
    }
    errno = 0;
    if (!out.flush()) throw selhani(DuvodZapisu(out, errno));
    if (naDisk && ::fsync(out.handle()) != 0)
        throw selhani(QStringLiteral("Chyba při zápisu souboru \"%1\" na disk.").arg(docasny));
    out.close();
    // rename(2) replaces the older target in one step.
    if (::rename(QFile::encodeName(docasny).constData(), QFile::encodeName(cil).constData()) != 0)
        throw selhani(QStringLiteral("Soubor \"%1\" nelze přejmenovat na \"%2\".").arg(docasny, cil));
}

// The warning of a backup that could not be made, saying that an older one is still there.
QString ZpravaOZaloze(const QString &fileName, const QString &zaloha, const QString &duvod) {
    QString t = QStringLiteral("Nepodařilo se vytvořit zálohu souboru \"%1\" (%2).").arg(fileName, duvod);
    if (QFileInfo(zaloha).isFile())
        t += QStringLiteral(" Předchozí záloha \"%1\" zůstala beze změny.").arg(zaloha);
    return t;
}
} // namespace

namespace UNI {

QString JmenoZalohy(const QString &fileName, bool tildeStyle) {
    if (!tildeStyle) return ZmenPriponu(fileName, QStringLiteral(".bak"));
    const QString p = Pripona(fileName);
    return ZmenPriponu(fileName, p.isEmpty() ? QStringLiteral(".~") : QStringLiteral(".~") + p.mid(1));
}

namespace {
// The bytes of a file (or, after a rename, of its folder's entries) on the disk itself, so
// that a power cut after the save cannot leave the new name pointing at missing data.
void SynchronizujNaDisk(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;  // nothing to sync: the caller's own checks report a missing file
    const int r = ::fsync(fd);
    const int chyba = errno;
    ::close(fd);
    // A folder may refuse fsync on some file systems; only a file's failure is a lost save.
    if (r != 0 && chyba != EINVAL && chyba != EROFS && !QFileInfo(path).isDir())
        throw ExHortana(QStringLiteral("Chyba při zápisu souboru \"%1\" na disk.").arg(path));
}

// Every file "name.ext" has its backup as "name.bak", and so has the project "name.prj" in the
// same folder. A project's backup is the copy the user falls back on after a bad save: a
// file of another kind (a colour scheme, a list) saved beside it keeps its backup under its
// whole name with ".bak" after it instead of taking the project's place.
bool JeProjekt(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("PRJ\x1A", 4);
}

QString ZalohaVedleProjektu(const QString &fileName) {
    const QString bak = JmenoZalohy(fileName, false);
    if (bak.compare(fileName, Qt::CaseInsensitive) != 0 && JeProjekt(bak) && !JeProjekt(fileName))
        return fileName + QStringLiteral(".bak");
    return bak;
}

tSouboroveOperace gVychoziOperace;
tSouboroveOperace *gOperace = &gVychoziOperace;
} // namespace

void tSouboroveOperace::Zapis(const QString &fileName, const std::function<void(TStream &)> &write) {
    {
        TFileStream f(fileName, tFileMode::fmCreate);
        write(f);
        f.Flush();
    }
    SynchronizujNaDisk(fileName);
}

void tSouboroveOperace::Kopiruj(const QString &from, const QString &to) {
    ::Kopiruj(from, to, true);
    SynchronizujNaDisk(QFileInfo(to).absolutePath());
}

void tSouboroveOperace::Prejmenuj(const QString &from, const QString &to) {
    // rename(2) replaces the target atomically: at no moment is there no file under its name.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw ExHortana(QStringLiteral("Soubor \"%1\" nelze přejmenovat na \"%2\".").arg(from, to));
}

void tSouboroveOperace::Odloz(const QString &from, const QString &to) {
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return;
    Prejmenuj(from, to);
}

void tSouboroveOperace::Smaz(const QString &fileName) {
    if (QFileInfo::exists(fileName) && !QFile::remove(fileName))
        throw ExHortana(QStringLiteral("Nelze smazat soubor \"%1\".").arg(fileName));
}

tSouboroveOperace *NastavSouboroveOperace(tSouboroveOperace *operace) {
    tSouboroveOperace *p = gOperace == &gVychoziOperace ? nullptr : gOperace;
    gOperace = operace ? operace : &gVychoziOperace;
    return p;
}

namespace {
void Nahrad(const QString &fileName, const std::function<void(const QString &docasny)> &write, bool backup);
} // namespace

void NahradSouborBezpecne(const QString &fileName, const std::function<void(TStream &)> &write, bool backup) {
    Nahrad(fileName, [&](const QString &docasny) { gOperace->Zapis(docasny, write); }, backup);
}

void NahradSouborBezpecneZCesty(const QString &fileName, const std::function<void(const QString &path)> &write,
                                bool backup) {
    Nahrad(
        fileName,
        [&](const QString &docasny) {
            write(docasny);
            if (!QFileInfo::exists(docasny))
                throw ExHortana(QStringLiteral("Soubor \"%1\" nebyl vytvořen.").arg(docasny));
            SynchronizujNaDisk(docasny);
        },
        backup);
}

namespace {
void Nahrad(const QString &fileName, const std::function<void(const QString &docasny)> &write, bool backup) {
    tSouboroveOperace &op = *gOperace;
    const QString docasny = fileName + QStringLiteral(".~tmp");
    const QString puvodni = fileName + QStringLiteral(".~tmp-orig");
    const auto uklid = [&] {
        try {
            op.Smaz(docasny);
        } catch (const ExHortana &) {
            // the temporary file may stay; the saved file is what matters
        }
    };
    try {
        // A temporary file left by an earlier failed save would block this one for good.
        op.Smaz(docasny);
        write(docasny);
    } catch (const ExStream &e) {
        // The user saved the file, not its temporary twin: name the file, and say what became
        // of the one saved before.
        uklid();
        QString zprava = e.Zprava();
        zprava.replace(docasny, fileName);
        if (QFileInfo::exists(fileName)) zprava += QStringLiteral(" Dříve uložený soubor zůstal beze změny.");
        throw ExStream(zprava);
    } catch (...) {
        uklid();
        throw;
    }
    const QFileInfo info(fileName);
    const bool existuje = info.exists();
    if (existuje) {
        const QString bak = ZalohaVedleProjektu(fileName);
        // Saving as "Zahrada.bak" must not delete the file itself as "its old backup".
        if (backup && info.size() > 0 && bak.compare(fileName, Qt::CaseInsensitive) != 0) {
            // The backup is a convenience: a save does not fail for want of it.
            try {
                op.Kopiruj(fileName, bak);
            } catch (const ExHortana &e) {
                ZobrazUpozorneni(ZpravaOZaloze(fileName, bak, e.Zprava()));
            }
        }
        // The old bytes are kept aside under a second name while the file keeps its own, so
        // that the new file replaces it in one step and a kill at any moment leaves one of
        // the two complete under the project's name.
        try {
            op.Smaz(puvodni);
            op.Odloz(fileName, puvodni);
        } catch (const ExHortana &) {
            uklid();
            throw ExHortana(QStringLiteral("Soubor %1 nelze nahradit.").arg(fileName));
        }
    }
    try {
        op.Prejmenuj(docasny, fileName);
    } catch (const ExHortana &) {
        uklid();
        if (existuje) {
            try {
                if (!QFileInfo::exists(fileName))
                    op.Prejmenuj(puvodni, fileName);
                else
                    op.Smaz(puvodni);  // the file still holds the old bytes itself
            } catch (const ExHortana &) {
                // the old bytes stay complete under the set-aside name
            }
        }
        throw ExHortana(QStringLiteral("Soubor %1 nelze zapsat.").arg(fileName));
    }
    SynchronizujNaDisk(QFileInfo(fileName).absolutePath());
    if (existuje) {
        try {
            op.Smaz(puvodni);
        } catch (const ExHortana &) {
            // the new file is saved; a left-over set-aside copy is deleted by the next save
        }
    }
}
} // namespace

void ZalohujSoubor(const QString &fileName, bool abortOnError, bool tildeStyle) {
    if (!QFileInfo(fileName).isFile()) return;
    const QString zaloha = JmenoZalohy(fileName, tildeStyle);
    if (zaloha.toUpper() == fileName.toUpper()) return;
    try {
        Kopiruj(fileName, zaloha, false);
    } catch (const ExHortana &e) {
        ZobrazUpozorneni(ZpravaOZaloze(fileName, zaloha, e.Zprava()));
        if (abortOnError) Abort();
    }
}

void PrejmenujNaBak(const QString &fileName) {
    const QFileInfo fi(fileName);
    if (!fi.exists()) return;
    if (fi.size() == 0) {
        QFile::remove(fileName);
        return;
    }
    const QString bak = ZmenPriponu(fileName, QStringLiteral(".bak"));
    // A file that already bears the name keeps it: deleting "the old backup" would delete it.
    if (bak == fileName) return;
    // rename(2) replaces an older backup in one step: a rename that fails leaves both files.
    if (QFileInfo(bak).isDir()) return;
    ::rename(QFile::encodeName(fileName).constData(), QFile::encodeName(bak).constData());
}

QString OpravNazevSouboru(const QString &text) {
    QString s = text;
    for (QChar &c : s) {
        switch (c.unicode()) {
        case '\\': case '/': case '?': case '<': case '>': case '|': c = QLatin1Char('_'); break;
        case ':': c = QLatin1Char('-'); break;
        case '*': c = QLatin1Char('.'); break;
        case '"': c = QLatin1Char('\''); break;
        default: break;
        }
    }
    return s;
}

QString NahradNeplatneZnaky(const QString &text) {
    QString s = text;
    for (QChar &c : s)
        if (c.unicode() < 32 || QStringLiteral("\"*/:<>?\\|").contains(c)) c = QLatin1Char('_');
    return s;
}

bool ZaregistrujPriponu(const QString &extension, const QString &typeName, const QString &description,
                        const QString &icon, const QString &program, const QString &dataHome) {
    const QString ext = extension.startsWith(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension;
    const QString typ = QStringLiteral("application/x-") + typeName.toLower();
    const QString domov = dataHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : dataHome;
    const QString balicek = domov + QStringLiteral("/mime/packages/") + typeName.toLower() + QStringLiteral(".xml");
    // An extension that some type claims already belongs to something else (or to us).
    if (QFileInfo::exists(balicek)) return false;
    for (const QMimeType &m : QMimeDatabase().mimeTypesForFileName(QStringLiteral("x") + ext))
        if (m.isValid() && !m.isDefault()) return false;

    auto zapis = [](const QString &cesta, const QString &obsah) {
        QDir().mkpath(QFileInfo(cesta).path());
        QSaveFile f(cesta);
        if (!f.open(QIODevice::WriteOnly) || f.write(obsah.toUtf8()) < 0 || !f.commit())
            throw ExHortana(QStringLiteral("Nelze zapsat soubor \"%1\" (%2).").arg(cesta, f.errorString()));
    };
    zapis(balicek, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                  "  <mime-type type=\"%1\">\n    <comment>%2</comment>\n    <glob pattern=\"*%3\"/>\n"
                                  "  </mime-type>\n</mime-info>\n")
                       .arg(typ, description.toHtmlEscaped(), ext.toHtmlEscaped()));
    zapis(domov + QStringLiteral("/applications/") + typeName.toLower() + QStringLiteral(".desktop"),
          QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=\"%2\" %f\nIcon=%3\nMimeType=%4;\nTerminal=false\n")
              .arg(description, program, icon, typ));
    const QString update = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!update.isEmpty()) QProcess::startDetached(update, {domov + QStringLiteral("/mime")});
    return true;
}

int64_t VolneMistoNaDisku(const QString &path) {
    if (path.isEmpty()) return 0;
    QStorageInfo s(path);
    if (!s.isValid() || !s.isReady()) return 0;
    return std::max<int64_t>(0, s.bytesAvailable());
}

void NactiResource(const QString &name, TMemoryStream &stream) {
    QFile f(name.startsWith(QLatin1Char(':')) ? name : QStringLiteral(":/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw ExHortana(QStringLiteral("Zdroj \"%1\" nebyl v programu nalezen.").arg(name));
    const QByteArray data = f.readAll();
    stream.WriteBuffer(data.constData(), data.size());
}

bool SpustProgram(const QString &file, const QStringList &parameters, const QString &folder) {
    const QFileInfo fi(file);
    if (fi.isFile() && fi.isExecutable()) return QProcess::startDetached(file, parameters, folder);
    const QUrl url = QUrl(file).scheme().size() > 1 ? QUrl(file) : QUrl::fromLocalFile(file);
    return QDesktopServices::openUrl(url);
}

bool OtevriDokument(const QString &soubor) {
    const QString otvirac = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (otvirac.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(soubor));
    // xdg-open answers 0 once a program has the document, and 3 or 4 when it found none or
    // that program failed; one that keeps running shows the document itself.
    auto *p = new QProcess;
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    // As a file address, the way the desktop services hand documents over.
    p->start(otvirac, {QString::fromLatin1(QUrl::fromLocalFile(soubor).toEncoded())});
    if (!p->waitForStarted(3000)) {
        delete p;
        return false;
    }
    if (!p->waitForFinished(5000)) return true;
    return p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
}

void ZapisDoSchranky(const QString &format, const void *data, int64_t size) {
    tZapisDoSchranky z;
    z.Pridej(format, QByteArray(static_cast<const char *>(data), qsizetype(size)));
}

void ZapisStreamDoSchranky(const QString &format, TMemoryStream &stream) {
    stream.SetPosition(0);
    ZapisDoSchranky(format, stream.Memory(), stream.Size());
}

bool NactiZeSchranky(const QString &format, TStream &stream) {
    const QMimeData *md = QGuiApplication::clipboard()->mimeData();
    if (!md || !md->hasFormat(format)) return false;
    const QByteArray data = md->data(format);
    stream.WriteBuffer(data.constData(), data.size());
    stream.SetPosition(0);
    return true;
}

tZapisDoSchranky::tZapisDoSchranky() : fData(new QMimeData) {}
tZapisDoSchranky::~tZapisDoSchranky() { QGuiApplication::clipboard()->setMimeData(fData); }
void tZapisDoSchranky::Pridej(const QString &format, const QByteArray &data) { fData->setData(format, data); }
void tZapisDoSchranky::PridejText(const QString &text) { fData->setText(text); }

QUrl AdresaPoziceNaMape(double latitude, double longitude) {
    QString a = QStringLiteral("https://www.google.com/");
    if (latitude != 0 && longitude != 0) a += FormatSTeckou(QStringLiteral("maps?q=N+%.8f+E+%.8f"), {latitude, longitude});
    return QUrl(a);
}

QUrl AdresaPoziceNaMape2(double latitude, double longitude) {
    QString a = QStringLiteral("https://mapy.cz/");
    if (latitude != 0 && longitude != 0) a += FormatSTeckou(QStringLiteral("?st=search&fr=%.8f+%.8f"), {latitude, longitude});
    return QUrl(a);
}

void ZobrazPoziciNaMape(double latitude, double longitude) {
    QDesktopServices::openUrl(AdresaPoziceNaMape(latitude, longitude));
}
void ZobrazPoziciNaMape2(double latitude, double longitude) {
    QDesktopServices::openUrl(AdresaPoziceNaMape2(latitude, longitude));
}

QString JmenoUzivatele() {
    std::vector<char> buf(16384);
    passwd pw{};
    passwd *vysledek = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &vysledek) == 0 && vysledek) {
        const QString plne = QString::fromLocal8Bit(pw.pw_gecos ? pw.pw_gecos : "").section(QLatin1Char(','), 0, 0).trimmed();
        if (!plne.isEmpty()) return plne;
        if (pw.pw_name && *pw.pw_name) return QString::fromLocal8Bit(pw.pw_name);
    }
    const QString jmeno = qEnvironmentVariable("USER");
    return jmeno.isEmpty() ? qEnvironmentVariable("LOGNAME") : jmeno;
}

void DejVerziSystemu(int &major, int &minor, int &build) {
    major = minor = build = 0;
    const QStringList cisla = QSysInfo::kernelVersion().split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
    if (cisla.size() > 0) major = cisla[0].toInt();
    if (cisla.size() > 1) minor = cisla[1].toInt();
    if (cisla.size() > 2) build = cisla[2].toInt();
}

bool NapajeniZBaterie(const QString &powerSupplyFolder) {
    auto cti = [](const QString &cesta) {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
    };
    bool sit = false, baterie = false;
    const QDir d(powerSupplyFolder);
    for (const QString &zdroj : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        const QString typ = cti(d.filePath(zdroj + QStringLiteral("/type")));
        if (typ == QLatin1String("Mains") && cti(d.filePath(zdroj + QStringLiteral("/online"))) == QLatin1String("1")) sit = true;
        if (typ == QLatin1String("Battery") && cti(d.filePath(zdroj + QStringLiteral("/status"))) == QLatin1String("Discharging"))
            baterie = true;
    }
    return baterie && !sit;
}

bool NapajeniZBaterie() { return NapajeniZBaterie(QStringLiteral("/sys/class/power_supply")); }

} // namespace UNI
