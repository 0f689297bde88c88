/*
 * Parses ini text into an ordered list of sections, each holding an ordered list of entries, and
 * serves reads, changes and writing from that list. Nacti decodes a file and hands the text to
 * NactiZTextu, which replaces the whole content; Text turns the list back into lines and Uloz puts
 * them on disk. Comment lines and lines without a key are not stored, so Text does not give them
 * back. Changes stay in memory until Uloz is called.
 */
#include "core/IniSoubor.h"

#include <QFile>
#include <QStringDecoder>

#include "core/Chyby.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "core/Kodovani.h"
#include "core/UNIZpravy.h"

namespace {
// Both lookups and both deletes compare names through this, so they agree on which names are the
// same.
bool Stejne(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

bool tIniSoubor::Nacti(const QString &fileName) {
    // The old content goes first, so it is gone even when the file is missing or a read error
    // raises.
    fSekce.clear();
    QFile f(fileName);
    if (!f.exists()) return false;
    if (!f.open(QIODevice::ReadOnly))
        throw ExHortana(QStringLiteral("Nelze otevřít soubor \"%1\" (%2).").arg(fileName, f.errorString()));
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw ExHortana(QStringLiteral("Chyba při čtení souboru \"%1\" (%2).").arg(fileName, f.errorString()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(data);
    // Not UTF-8: an ini file written by an older tool in the Czech 8-bit code page.
    if (utf8.hasError()) text = Kodovani::Z1250(data);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    NactiZTextu(text);
    return true;
}

void tIniSoubor::NactiZTextu(const QString &text) {
    fSekce.clear();
    tSekce *akt = nullptr;
    const QStringList radky = text.split(QLatin1Char('\n'));
    for (QString radek : radky) {
        radek = radek.trimmed();
        if (radek.isEmpty() || radek.startsWith(QLatin1Char(';')) || radek.startsWith(QLatin1Char('#'))) continue;
        if (radek.startsWith(QLatin1Char('['))) {
            const int konec = radek.indexOf(QLatin1Char(']'));
            // In "[Misc]" the closing bracket is at 5, so four characters from position 1 are
            // taken. Without a closing bracket the rest of the line is the name; text after the
            // bracket is ignored.
            const QString nazev = radek.mid(1, konec < 0 ? -1 : konec - 1).trimmed();
            // A section name that comes again continues the earlier section, so its keys are
            // joined to those already there.
            akt = NajdiSekci(nazev);
            if (!akt) {
                fSekce.push_back({nazev, {}});
                // push_back may move the sections in memory, so the pointer is taken anew here; it
                // holds until the next section is added.
                akt = &fSekce.back();
            }
            continue;
        }
        if (!akt) continue;  // lines before the first section belong to none
        const int rovno = radek.indexOf(QLatin1Char('='));
        // Skips a line without "=" and one that begins with it, so a key read here is never empty.
        if (rovno <= 0) continue;
        const QString klic = radek.left(rovno).trimmed();
        // Only the first "=" divides: "a=b=c" gives the key a and the value b=c.
        QString hodnota = radek.mid(rovno + 1).trimmed();
        // A value in a matching pair of double or single quotes (how administrators guard a
        // folder with blanks) is read without them, as the classic ini readers do.
        if (hodnota.size() >= 2 && (hodnota.front() == u'"' || hodnota.front() == u'\'') &&
            hodnota.back() == hodnota.front())
            hodnota = hodnota.mid(1, hodnota.size() - 2);
        if (!akt->Najdi(klic)) akt->polozky.push_back({klic, hodnota});  // the first occurrence counts
    }
}

QString tIniSoubor::Text() const {
    QString out;
    for (const auto &s : fSekce) {
        // The text is empty only before the first section, so the blank line falls between
        // sections and not at the top.
        if (!out.isEmpty()) out += QStringLiteral("\r\n");
        out += QLatin1Char('[') + s.nazev + QStringLiteral("]\r\n");
        for (const auto &p : s.polozky) out += p.klic + QLatin1Char('=') + p.hodnota + QStringLiteral("\r\n");
    }
    return out;
}

// The bytes are UTF-8 whatever the source was, so a file read as Windows-1250 changes its encoding
// when saved.
void tIniSoubor::Uloz(const QString &fileName) const {
    // Through the safe replace: a write the disk cuts short must not leave a cut file.
    const QByteArray bajty = Text().toUtf8();
    UNI::NahradSouborBezpecne(fileName, [&](TStream &s) { s.WriteBuffer(bajty.constData(), bajty.size()); }, false);
}

const tIniSoubor::tPolozka *tIniSoubor::tSekce::Najdi(const QString &klic) const {
    for (const auto &p : polozky)
        if (Stejne(p.klic, klic)) return &p;
    return nullptr;
}

tIniSoubor::tPolozka *tIniSoubor::tSekce::Najdi(const QString &klic) {
    // The search lives in the const overload alone; the cast takes away only the const that
    // as_const added to a modifiable object.
    return const_cast<tPolozka *>(std::as_const(*this).Najdi(klic));
}

const tIniSoubor::tSekce *tIniSoubor::NajdiSekci(const QString &section) const {
    for (const auto &s : fSekce)
        if (Stejne(s.nazev, section)) return &s;
    return nullptr;
}

tIniSoubor::tSekce *tIniSoubor::NajdiSekci(const QString &section) {
    return const_cast<tSekce *>(std::as_const(*this).NajdiSekci(section));
}

bool tIniSoubor::SectionExists(const QString &section) const { return NajdiSekci(section) != nullptr; }

bool tIniSoubor::ValueExists(const QString &section, const QString &key) const {
    const tSekce *s = NajdiSekci(section);
    return s && s->Najdi(key);
}

QString tIniSoubor::ReadString(const QString &section, const QString &key, const QString &def) const {
    // An entry with an empty value counts as found and gives the empty string; def is only for a
    // missing section or key.
    if (const tSekce *s = NajdiSekci(section))
        if (const tPolozka *p = s->Najdi(key)) return p->hodnota;
    return def;
}

int tIniSoubor::ReadInteger(const QString &section, const QString &key, int def) const {
    int v = def;
    // The result of the conversion decides, so def is returned on failure whatever was left in v.
    return UNI::PrevedCeleCislo(ReadString(section, key), v) ? v : def;
}

bool tIniSoubor::ReadBool(const QString &section, const QString &key, bool def) const {
    int v = 0;
    return UNI::PrevedCeleCislo(ReadString(section, key), v) ? v != 0 : def;
}

QStringList tIniSoubor::ReadSection(const QString &section) const {
    QStringList l;
    if (const tSekce *s = NajdiSekci(section))
        for (const auto &p : s->polozky) l << p.klic;
    return l;
}

QStringList tIniSoubor::Sections() const {
    QStringList l;
    for (const auto &s : fSekce) l << s.nazev;
    return l;
}

// An existing entry keeps its place and the spelling of its key, and only its value changes; a new
// section or key goes to the end.
void tIniSoubor::WriteString(const QString &section, const QString &key, const QString &value) {
    tSekce *s = NajdiSekci(section);
    if (!s) {
        fSekce.push_back({section, {}});
        s = &fSekce.back();
    }
    if (tPolozka *p = s->Najdi(key)) p->hodnota = value;
    else s->polozky.push_back({key, value});
}

void tIniSoubor::WriteInteger(const QString &section, const QString &key, int value) {
    WriteString(section, key, QString::number(value));
}

void tIniSoubor::WriteBool(const QString &section, const QString &key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void tIniSoubor::DeleteKey(const QString &section, const QString &key) {
    // A section that loses its last key stays in the list and is still written as a bare heading.
    if (tSekce *s = NajdiSekci(section))
        std::erase_if(s->polozky, [&](const tPolozka &p) { return Stejne(p.klic, key); });
}

void tIniSoubor::EraseSection(const QString &section) {
    std::erase_if(fSekce, [&](const tSekce &s) { return Stejne(s.nazev, section); });
}
