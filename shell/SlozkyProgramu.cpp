#include "shell/SlozkyProgramu.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "canvas/textury/TexturyCache.h"
#include "core/NavrhSouboru.h"
#include "core/ConfigDat.h"
#include "core/HtwIniUtil.h"
#include "core/UNIZpravy.h"

namespace {
QStringList &Parametry() {
    static QStringList p;
    return p;
}

QString SLomitkem(const QString &s) { return s.endsWith(QLatin1Char('/')) ? s : s + QLatin1Char('/'); }

QString Orizni(const QString &s) { return UNI::OrizniText(s); }

// A file name here may hold any character but "/" and NUL ("Zahrada \"Novák\" <2>?.prj" is a
// good name): only NUL, which no path can hold, makes a text no path.
void KontrolaZnaku(const QString &path) {
    if (path.contains(QChar(0)))
        throw ExHortana(QStringLiteral("Neplatné znaky v cestě \"%1\".").arg(QString(path).replace(QChar(0), QStringLiteral("\\0"))));
}

// A system folder followed by "HTW-K", or the program folder's "Data" when there is none.
QString SlozkaHtwK(const QString &systemova) {
    if (systemova.isEmpty()) return SlozkaProgramu + QStringLiteral("Data/");
    return SLomitkem(SLomitkem(systemova) + QStringLiteral("HTW-K"));
}

// Only an absolute folder counts: a text that could not be resolved must never land in the
// current folder of the process.
bool Existuje(const QString &slozka) { return slozka.startsWith(QLatin1Char('/')) && QFileInfo(slozka).isDir(); }
bool Vytvor(const QString &slozka) { return slozka.startsWith(QLatin1Char('/')) && QDir().mkpath(slozka); }

// Copies the files of a folder tree that the target lacks; false when one could not be copied.
bool DoplnKopii(const QString &zdroj, const QString &cil) {
    bool vse = QDir().mkpath(cil);
    QDirIterator it(zdroj, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString z = it.next();
        const QString c = cil + QDir(zdroj).relativeFilePath(z);
        if (it.fileInfo().isDir()) vse &= QDir().mkpath(c);
        else if (!QFileInfo::exists(c)) vse &= QFile::copy(z, c) && QFile::setPermissions(c, QFile::permissions(c) | QFile::WriteOwner);
    }
    return vse;
}

// Creates a missing folder with its parents; a failure is reported and the start goes on.
void ZajistiSlozku(const QString &slozka) {
    if (!Existuje(slozka) && !Vytvor(slozka))
        UNI::ZobrazUpozorneni(QStringLiteral("Nepodařilo se vytvořit složku \"%1\".").arg(slozka));
}

// The warning that a configured folder cannot be found and which folder is used instead;
// "co" says which folder it is ("s texturami", "s daty", "pro automatické ukládání").
void SlozkaNenalezena(const QString &co, const QString &slozka, const QString &nahrada) {
    UNI::ZobrazUpozorneni(QStringLiteral("V nastavení programu je zadaná složka %1 \"%2\". Nemohu ji najít, použiji "
                                         "proto \"%3\". Zkontrolujte prosím nastavení.")
                              .arg(co, slozka, nahrada));
}

// A folder text of the ini file or the settings: absolute as it is, relative against base.
// A text with characters no folder may hold counts as a folder that cannot be found.
// A folder typed on the command line is meant against the folder the user started from,
// the way every other program reads a relative path it is given.
QString PracovniSlozka() { return SLomitkem(QDir::currentPath()); }

QString Slozka(const QString &text, const QString &base) {
    try {
        return ResolveFolder(text, base);
    } catch (const ExHortana &) {
        return Orizni(text);
    }
}
} // namespace

const QStringList &ParametryPrikazoveRadky() { return Parametry(); }
void NastavParametryPrikazoveRadky(const QStringList &parametry) { Parametry() = parametry; }

bool JeAbsolutniCesta(const QString &path) {
    KontrolaZnaku(path);
    return path.startsWith(QLatin1Char('/'));
}

QString ResolveFolder(const QString &path, const QString &base) {
    const QString p = Orizni(path);
    QString b = Orizni(base);
    if (b.isEmpty()) b = SlozkaProgramu;
    if (JeAbsolutniCesta(p)) return SLomitkem(p);
    if (p.isEmpty()) return SLomitkem(b);
    return SLomitkem(SLomitkem(b) + p);
}

QString ResolveFilePath(const QString &path, const QString &base) {
    const QString b = ResolveFolder(Orizni(base).isEmpty() ? SlozkaProgramu : base, QString());
    const auto cela = [&b](const QString &p) { return JeAbsolutniCesta(p) ? p : b + p; };
    // Blanks at the ends of a name are legal too: a file that bears the name as it was given
    // is that file; otherwise the name is trimmed.
    const QString p = Orizni(path);
    if (p != path && !p.isEmpty() && QFileInfo(cela(path)).isFile()) return cela(path);
    return cela(p);
}

bool NajdiPrepinacSHodnotou(const QStringList &parametry, QChar pismeno, QString &hodnota) {
    hodnota.clear();
    for (qsizetype i = 0; i < parametry.size(); ++i) {
        const QString &p = parametry.at(i);
        if (p.size() < 2 || p.at(0) != QLatin1Char('-') || p.at(1).toUpper() != pismeno.toUpper()) continue;
        if (p.size() > 2) {
            hodnota = p.mid(2);
            if (hodnota.startsWith(QLatin1Char(':'))) hodnota.remove(0, 1);
        } else if (i + 1 < parametry.size() && !parametry.at(i + 1).startsWith(QLatin1Char('-'))) {
            hodnota = parametry.at(i + 1);
        }
        return true;
    }
    return false;
}

bool NajdiPrepinac(const QStringList &parametry, const QString &nazev) {
    for (const QString &p : parametry)
        if (p.startsWith(QLatin1Char('-')) && p.mid(1).compare(nazev, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void SetUpProgramFolders() {
    SlozkaProgramu = SLomitkem(QCoreApplication::applicationDirPath());
    const QString temp = QFileInfo(QDir::tempPath()).canonicalFilePath();
    SlozkaTemp = SLomitkem(temp.isEmpty() ? QDir::tempPath() : temp);
    // The shared folder is the first system-wide data folder, after the user's own.
    const QStringList vsechny = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    SlozkaSpolecnychDat = SlozkaHtwK(vsechny.size() > 1 ? vsechny.at(1) : QString());
    SlozkaUzivatele = SlozkaHtwK(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    SlozkaUzivateleMistni = SlozkaHtwK(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    SlozkaDokumentu = dokumenty.isEmpty() ? SlozkaProgramu : SLomitkem(dokumenty);
}

void ReadConfigFolderSwitch() {
    QString hodnota;
    SlozkaKonfigurace.clear();
    if (NajdiPrepinacSHodnotou(Parametry(), QLatin1Char('C'), hodnota) && !Orizni(hodnota).isEmpty()) {
        try {
            SlozkaKonfigurace = ResolveFolder(hodnota, PracovniSlozka());
        } catch (const ExHortana &e) {
            // A folder text that cannot be a folder: reported, and the switch counts as absent.
            UNI::ZobrazUpozorneni(e.Zprava());
        }
    }
}

void SetUpDataFolders(const tHtwIni &ini, const tConfig &config) {
    const bool znacka = QFileInfo::exists(SlozkaProgramu + QStringLiteral("Post403.dat"));
    // An installed program lies in <prefix>/bin with its data in <prefix>/share/hortana: the
    // data and textures are found there, and the projects go among the user's documents (the
    // program's own folder is no place to write in).
    const QString sdilena = QDir::cleanPath(SlozkaProgramu + QStringLiteral("../share/hortana")) + QLatin1Char('/');
    const bool instalovan =
        !Existuje(SlozkaProgramu + QStringLiteral("Data/")) && Existuje(sdilena + QStringLiteral("Data/"));
    const QString zaklad = instalovan ? sdilena : SlozkaProgramu;

    // Textures.
    QString s = Slozka(ini.DirTextures.isEmpty() ? config.Slozka_Textury : ini.DirTextures, zaklad);
    if (!Existuje(s)) {
        // The program's own texture folder holds the hatches, crown shapes and textures the
        // program cannot work without: it stands in for the missing one, as Data/ does below.
        const QString vlastni = zaklad + QStringLiteral("Textury/");
        const QString nahrada = Existuje(vlastni) ? vlastni : zaklad;
        SlozkaNenalezena(QStringLiteral("s texturami"), s, nahrada);
        s = nahrada;
    }
    SlozkaTextur = s;

    // Data: the switch -D first, when its folder exists.
    s.clear();
    QString hodnota;
    if (NajdiPrepinacSHodnotou(Parametry(), QLatin1Char('D'), hodnota) && !Orizni(hodnota).isEmpty()) {
        const QString d = Slozka(hodnota, PracovniSlozka());
        if (Existuje(d)) s = d;
    }
    const QString zPrepinace = s;
    if (s.isEmpty()) {
        s = Slozka(ini.DirData.isEmpty() ? config.Slozka_Data : ini.DirData, znacka ? SlozkaSpolecnychDat : zaklad);
        // The installation's data folder is shared and not the user's to write in (the
        // program saves the user's lists and caches into its data folder): each user works in
        // a copy of it in the user's folder, made at the first start.
        if (instalovan && s == zaklad + QStringLiteral("Data/") && !SlozkaUzivateleMistni.isEmpty()) {
            const QString vlastni = SlozkaUzivateleMistni + QStringLiteral("Data/");
            if (Existuje(vlastni) || DoplnKopii(s, vlastni)) s = vlastni;
        }
        if (!Existuje(s)) {
            const QString nahrada = zaklad + QStringLiteral("Data/");
            SlozkaNenalezena(QStringLiteral("s daty"), s, nahrada);
            s = nahrada;
        }
    }
    SlozkaDat = s;

    // Autosave: created when missing.
    s = Slozka(ini.DirAutoSave.isEmpty() ? config.Slozka_AutoSave : ini.DirAutoSave, SlozkaUzivateleMistni);
    ZajistiSlozku(s);
    if (!Existuje(s)) {
        SlozkaNenalezena(QStringLiteral("pro automatické ukládání"), s, SlozkaTemp);
        s = SlozkaTemp;
    }
    SlozkaAutoSave = s;

    // Projects: created when missing; a folder that cannot be created stays as it is. Only a
    // text that is no folder at all (characters a path cannot hold) gives way to the folder
    // it would have been resolved against, so that no later path is built on it.
    const QString zakladProjektu = znacka || instalovan ? SlozkaDokumentu : SlozkaProgramu;
    s = Slozka(ini.DirProjects.isEmpty() ? config.Slozka_Projekty : ini.DirProjects, zakladProjektu);
    ZajistiSlozku(s);
    SlozkaProjektu = s.startsWith(QLatin1Char('/')) ? s : zakladProjektu;
    SlozkaOtevreni = zPrepinace.isEmpty() ? SlozkaProjektu : zPrepinace;
}

void SetUpDataFolders() { SetUpDataFolders(HtwIniUtil::HtwIni(), ConfigDat::Config()); }

QStringList SouboryZPracovniSlozky(const QStringList &parametry, const QString &pracovni) {
    QStringList l = parametry;
    for (qsizetype i = 0; i < l.size(); ++i) {
        const QString p = l.at(i).trimmed();
        if (p.isEmpty()) continue;
        if (p.startsWith(QLatin1Char('-'))) {
            const QString jmeno = p.mid(1).toUpper();
            if (jmeno == QStringLiteral("C") || jmeno == QStringLiteral("D")) ++i;  // its folder follows
            continue;
        }
        if (p.startsWith(QLatin1Char('/')) || l.at(i).startsWith(QLatin1Char('/'))) continue;
        // The name as it was given first (blanks at its ends are legal in a name), then trimmed.
        for (const QString &jmeno : {l.at(i), p}) {
            const QFileInfo v(QDir(pracovni), jmeno);
            if (!v.isFile()) continue;
            l[i] = v.absoluteFilePath();
            break;
        }
    }
    return l;
}

void PripravSlozkyProgramu(const QStringList &parametry) {
    // A running program that takes these over has another working folder, so a name is made
    // absolute here, while it can still be told where the user meant it.
    NastavParametryPrikazoveRadky(SouboryZPracovniSlozky(parametry, QDir::currentPath()));
    SetUpProgramFolders();
    try {
        HtwIniUtil::HtwIni().NactiZIniSouboru(SlozkaProgramu + QStringLiteral("Htw.ini"));
    } catch (const ExHortana &e) {
        // An unreadable ini file must not stop the program: its folders stay unset.
        UNI::ZobrazUpozorneni(e.Zprava());
    }
    ReadConfigFolderSwitch();
    JePotlacit3D = NajdiPrepinac(parametry, QStringLiteral("Potlacit3D"));
}

void PripravNastaveniASlozkyDat() {
    // The settings are created after the ini file, whose folders are their defaults.
    ConfigDat::NahradConfig(std::make_unique<tConfig>());
    ConfigDat::Config().NactiZeSouboru(QStringLiteral("Config.dat"), false);
    // The cache of adjusted textures takes the size the user set, not only after the settings
    // dialog has been opened.
    UpraveneTextury().SetMaxSize(int64_t(ConfigDat::Config().TexturyCacheSize) << 20);
    SetUpDataFolders();
}

bool NastaveniChtejiSoftwaroveOpenGl(const QStringList &parametry) {
    // Before the application object: the program's folder from the running executable, the
    // system folders under the program's own names (as the start-up will set them).
    if (QCoreApplication::organizationName().isEmpty()) QCoreApplication::setOrganizationName(QStringLiteral("HTW"));
    if (QCoreApplication::applicationName().isEmpty()) QCoreApplication::setApplicationName(QStringLiteral("Hortana"));
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const auto htwK = [&program](const QString &systemova) {
        if (systemova.isEmpty()) return program.isEmpty() ? QString() : SLomitkem(program) + QStringLiteral("Data/");
        return SLomitkem(SLomitkem(systemova) + QStringLiteral("HTW-K"));
    };
    QStringList slozky;
    QString hodnota;
    if (NajdiPrepinacSHodnotou(parametry, QLatin1Char('C'), hodnota) && !Orizni(hodnota).isEmpty()) {
        try {
            slozky << ResolveFolder(hodnota, PracovniSlozka());
        } catch (const ExHortana &) {
            // The start-up reports the bad folder itself.
        }
    }
    const QStringList vsechny = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    slozky << htwK(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
           << htwK(vsechny.size() > 1 ? vsechny.at(1) : QString());
    if (!program.isEmpty()) slozky << SLomitkem(program);
    for (const QString &slozka : slozky) {
        if (slozka.isEmpty() || !QFileInfo(slozka + QStringLiteral("Config.dat")).isFile()) continue;
        tConfig c;
        const QString ulozeneKonfigurace = SlozkaKonfigurace;
        SlozkaKonfigurace = slozka;
        const bool precteno = c.NactiZeSouboru(QStringLiteral("Config.dat"), false);
        SlozkaKonfigurace = ulozeneKonfigurace;
        // The first file found is the one the start-up reads; a damaged one asks for nothing.
        return precteno && (c.OpenGL_ScreenSw || c.OpenGL_Bitmap);
    }
    return false;
}
