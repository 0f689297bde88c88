// The undoing of registrations: each registration call is one record, undone last first,
// putting back exactly the entries it replaced.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/VraceniRegistraci.h"

namespace {

// A registry of named entries whose setter returns the entry it replaced, as the program's
// registries do.
struct tRegistr {
    std::map<std::string, int> polozky;
    int Nastav(const std::string &klic, int hodnota) {
        const auto it = polozky.find(klic);
        const int stara = it == polozky.end() ? 0 : it->second;
        if (hodnota == 0) polozky.erase(klic);
        else polozky[klic] = hodnota;
        return stara;
    }
    void Zapis(tVraceniRegistraci::tZaznam &z, const std::string &klic, int hodnota) {
        z.Nastav([this, klic](int h) { return Nastav(klic, h); }, hodnota);
    }
};

} // namespace

TEST(VraceniRegistraci, NestedCallsAreUndoneLastFirstToWhatWasThere) {
    tRegistr r;
    r.Nastav("a", 1);  // a test's own fake, there before any registration
    tVraceniRegistraci v;
    {
        tVraceniRegistraci::tZaznam &z = v.Zacni();
        r.Zapis(z, "a", 10);
        r.Zapis(z, "b", 20);
    }
    {
        tVraceniRegistraci::tZaznam &z = v.Zacni();
        r.Zapis(z, "a", 11);
    }
    EXPECT_EQ(v.Pocet(), 2);
    EXPECT_EQ(r.polozky, (std::map<std::string, int>{{"a", 11}, {"b", 20}}));

    v.VratPosledni();
    EXPECT_EQ(r.polozky, (std::map<std::string, int>{{"a", 10}, {"b", 20}}));
    v.VratPosledni();
    EXPECT_EQ(r.polozky, (std::map<std::string, int>{{"a", 1}}));
    EXPECT_EQ(v.Pocet(), 0);

    // Nothing left to undo: the registry stays as it is.
    v.VratPosledni();
    EXPECT_EQ(r.polozky, (std::map<std::string, int>{{"a", 1}}));
}

// One call that sets the same entry twice puts back the entry from before the call, not the
// one it set itself in between.
TEST(VraceniRegistraci, AnEntrySetTwiceInOneCallGetsItsFirstValueBack) {
    tRegistr r;
    r.Nastav("a", 5);
    tVraceniRegistraci v;
    tVraceniRegistraci::tZaznam &z = v.Zacni();
    r.Zapis(z, "a", 6);
    r.Zapis(z, "a", 7);
    EXPECT_EQ(r.polozky.at("a"), 7);
    v.VratPosledni();
    EXPECT_EQ(r.polozky.at("a"), 5);
}
