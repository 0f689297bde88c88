/*
 * Stores, copies and compares the photo references of one element and builds their file names. A
 * stored list is a 32-bit count followed by its items, each a number, a date and two strings, so
 * Put and Get have to keep the same order. PrefixNazvu takes part in copying but not in storing or
 * comparing.
 */
#include "plantdb/FotografieKPrvkuUtil.h"

#include "core/Stream.h"
#include "core/UNI.h"
#include "core/Verze.h"

void tFotografieKPrvku::Put(TStream &s) const {
    WriteValues(s, CisloSouboru, Datum);
    UNI::ZapisString(s, Popis);
    UNI::ZapisString(s, NazevSouboru);
}

void tFotografieKPrvku::Get(TStream &s) {
    const bool ansi = ReadsAnsiStrings();
    ReadValuesStrict(s, CisloSouboru, Datum);
    UNI::NactiString(s, ansi, Popis);
    UNI::NactiString(s, ansi, NazevSouboru);
}

QString tFotografieKPrvku::SestavNazevSouboru(const QString &aPrefix, int32_t aCisloSouboru) {
    return tFotografieKPrvkuSeznam::ProcistiPrefix(aPrefix) + QLatin1Char('_') + QString::number(aCisloSouboru) +
           QStringLiteral(".jpg");
}

void tFotografieKPrvkuSeznam::Assign(const tFotografieKPrvkuSeznam *zdroj) {
    // Copying a list onto itself must stop here, since the clearing below would empty the source
    // as well. A null source clears the items but keeps the prefix.
    if (zdroj == this) return;
    fPolozky.clear();
    if (!zdroj) return;
    PrefixNazvu = zdroj->PrefixNazvu;
    for (const auto &p : zdroj->fPolozky) fPolozky.push_back(std::make_unique<tFotografieKPrvku>(*p));
}

void tFotografieKPrvkuSeznam::Put(TStream &s) const {
    WriteValue(s, int32_t(fPolozky.size()));
    for (const auto &p : fPolozky) p->Put(s);
}

void tFotografieKPrvkuSeznam::Get(TStream &s) {
    fPolozky.clear();
    const int32_t n = ReadValueStrict<int32_t>(s);
    // An item is counted as at least 20 bytes: 4 for the number, 8 for the date and 4 for each
    // string. The check stands before reserve, which takes its size from the count read.
    CheckCount(s, n, 4 + 8 + 4 + 4);
    fPolozky.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        auto p = std::make_unique<tFotografieKPrvku>();
        p->Get(s);
        fPolozky.push_back(std::move(p));
    }
}

bool tFotografieKPrvkuSeznam::operator==(const tFotografieKPrvkuSeznam &jiny) const {
    if (fPolozky.size() != jiny.fPolozky.size()) return false;
    // Compares the items by value, in order; the pointers themselves differ between two lists.
    for (size_t i = 0; i < fPolozky.size(); ++i)
        if (!(*fPolozky[i] == *jiny.fPolozky[i])) return false;
    return true;
}

int32_t tFotografieKPrvkuSeznam::DejPocetOdkazuNaFotografiiKPrvku(const QString &aNazevSouboru,
                                                                  bool aIgnorovatVelikostPismen) const {
    int32_t n = 0;
    const QString hledany = aIgnorovatVelikostPismen ? aNazevSouboru.toUpper() : aNazevSouboru;
    for (const auto &p : fPolozky) {
        if (aIgnorovatVelikostPismen ? p->NazevSouboru.toUpper() == hledany : p->NazevSouboru == hledany) ++n;
    }
    return n;
}

QString tFotografieKPrvkuSeznam::ProcistiPrefix(const QString &aPrefix) {
    // Trims characters with codes up to 32 at both ends, before the replacement, so that an outer
    // tab disappears instead of becoming 'x': " a/b " gives "axb".
    qsizetype a = 0, b = aPrefix.size();
    while (a < b && aPrefix[a].unicode() <= 32) ++a;
    while (b > a && aPrefix[b - 1].unicode() <= 32) --b;
    QString t = aPrefix.mid(a, b - a);
    for (QChar &c : t) {
        const char16_t u = c.unicode();
        if (u < 32 || u == '\\' || u == '/' || u == ':' || u == '*' || u == '?' || u == '"' || u == '<' ||
            u == '>' || u == '|')
            c = QLatin1Char('x');
    }
    return t;
}
