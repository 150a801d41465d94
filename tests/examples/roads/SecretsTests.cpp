#include "roads/Secrets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Roads {

namespace {

/// A text by which one connects, and what nobody is to see of it.
struct Shape {
    std::string Text;
    std::string Secret;
};

const std::vector<Shape> shapes{
    {"odbc:DSN=shop;UID=ada;PWD=geheim", "geheim"},
    {"odbc:DSN=shop;pwd=geheim;UID=ada", "geheim"},
    {"odbc:DSN=shop;Pwd = geheim ;UID=ada", "geheim"},
    {"odbc:Driver={PostgreSQL Unicode};Password=geheim;Server=localhost", "geheim"},
    {"odbc:DSN=shop;PWD={ge;heim};UID=ada", "ge;heim"},
    {"odbc:DSN=shop;PWD={ge;heim}", "ge;heim"},
    {"odbc:DSN=shop;PWD={ge}};heim};UID=ada", "ge};heim"},
    {"odbc:DSN=shop;PWD={ge}};heim};UID=ada", "ge}};heim"},
    {"odbc:DSN=shop;PWD={ge;heim;UID=ada", "ge;heim"},
    {"odbc:DSN=shop;PWD=ge&heim", "ge&heim"},
    {"odbc:DSN=shop;PWD=ge heim;UID=ada", "ge heim"},
    {"odbc:DSN=shop;PWD=\"geheim\"", "geheim"},
    {"odbc:DSN=shop;PWD='ge\"heim'", "ge\"heim"},
    {"odbc:DSN=shop;PWD=ge=heim", "ge=heim"},
    {"odbc:DSN=shop;PWD=gehéim", "gehéim"},
    {"odbc:DSN=shop;AccessToken=geheim", "geheim"},
    {"odbc:DSN=shop;Client Secret=geheim", "geheim"},
    {"odbc:DSN=shop;SSLKeyPassword=geheim", "geheim"},
    {"postgresql://ada:geheim@localhost:5432/shop", "geheim"},
    {"postgres://ada:geheim@localhost/shop", "geheim"},
    {"postgresql://ada:ge%68eim@localhost/shop", "geheim"},
    {"postgresql://ada:ge%68eim@localhost/shop", "ge%68eim"},
    {"postgresql://ada:ge@heim@localhost/shop", "ge@heim"},
    {"postgresql://ada:ge/heim@localhost/shop", "ge/heim"},
    {"postgresql://ada:ge:heim@localhost/shop", "ge:heim"},
    {"postgresql://ada:ge?heim@localhost/shop", "ge?heim"},
    {"postgresql://ada:geheim", "geheim"},
    {"postgresql://ada:geheim/shop", "geheim"},
    {"postgresql://:geheim@/shop", "geheim"},
    {"postgresql://ada@localhost/shop?password=geheim", "geheim"},
    {"postgresql://localhost/shop?sslmode=require&password=geheim&user=ada", "geheim"},
    {"postgresql://localhost/shop?%70assword=geheim", "geheim"},
    {"postgresql://localhost/shop?password=ge%26heim&user=ada", "ge&heim"},
    {"postgresql://localhost/shop?sslpassword=geheim", "geheim"},
    {"qtsql:QODBC:DSN=shop;PWD=geheim", "geheim"},
    {"qtsql:QMYSQL:shop?password=geheim", "geheim"},
    {"mysql:DSN=shop;PWD=geheim", "geheim"},
    {"PWD=geheim", "geheim"},
};

bool Shows(const std::string& words, const std::string& secret)
{
    return words.find(secret) != std::string::npos;
}

} // namespace

TEST(HiddenSecrets, AreSeenInNoWordsThatQuoteThemOrTheWholeText)
{
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.Text);
        Secrets secrets;
        secrets.Gather(shape.Text);
        ASSERT_TRUE(Shows(shape.Text, shape.Secret) || Shows(Decoded(shape.Text), shape.Secret) ||
                    shape.Text.find("}}") != std::string::npos);
        for (const std::string& words :
             {shape.Text, "cannot open \"" + shape.Text + "\"", "no login with " + shape.Secret + ", sorry",
              "tried '" + shape.Secret + "'.", "x" + shape.Secret + "x"}) {
            const std::string hidden = secrets.Hide(words);
            EXPECT_FALSE(Shows(hidden, shape.Secret)) << hidden;
            EXPECT_TRUE(Shows(hidden, "***")) << hidden;
        }
    }
}

TEST(HiddenSecrets, OfWhichNobodyTold_AreKnownByTheirKeys)
{
    const auto hidden = [](const std::string& words) { return Secrets().Hide(words); };
    EXPECT_EQ(hidden("no DSN=shop;PWD=geheim;UID=ada"), "no DSN=shop;PWD=***;UID=ada");
    EXPECT_EQ(hidden("no PWD={ge;h}}eim};UID=ada"), "no PWD=***;UID=ada");
    EXPECT_EQ(hidden("no password='ge heim' user=ada"), "no password=*** user=ada");
    EXPECT_EQ(hidden("no \"password=geheim\", sorry"), "no \"password=***\", sorry");
    EXPECT_EQ(hidden("no postgresql://ada:ge@heim@localhost/shop here"), "no postgresql://ada:***@localhost/shop here");
    EXPECT_EQ(hidden("cut off at PWD={ge;hei"), "cut off at PWD=***");
}

TEST(HiddenSecrets, OfOneToThreeCharacters_AreHiddenByThemselves_NotWithinWords)
{
    Secrets secrets;
    secrets.Gather("odbc:DSN=shop;PWD=e");
    EXPECT_EQ(secrets.Hide("the server refuses 'e'"), "the server refuses '***'");
    EXPECT_EQ(secrets.Hide("e"), "***");
}

TEST(HiddenSecrets, LeaveOtherWordsAlone)
{
    Secrets secrets;
    secrets.Gather("postgresql://ada:geheim@localhost:5432/shop?sslmode=require");
    const std::string words =
        "FATAL: password authentication failed for user \"ada\" on localhost:5432, sslmode=require";
    EXPECT_EQ(secrets.Hide(words), words);
    EXPECT_EQ(Secrets().Hide(words), words);
    EXPECT_EQ(Secrets().Hide("see https://localhost/a@b for more"), "see https://localhost/a@b for more");
}

TEST(HiddenSecrets, AreNone_WhereTheTextHasNone)
{
    for (const char* const text : {"sqlite:orders.db", "odbc:DSN=shop;UID=ada", "odbc:DSN=shop;PWD=;UID=ada",
                                   "postgresql://ada@localhost:5432/shop", "postgresql:///shop?host=/tmp/socket"}) {
        Secrets secrets;
        secrets.Gather(text);
        EXPECT_EQ(secrets.Hide("nothing to hide in UID=ada"), "nothing to hide in UID=ada") << text;
    }
}

TEST(HiddenSecrets, ThatAreHiddenAlready_StayAsTheyAre)
{
    Secrets secrets;
    secrets.Gather("odbc:PWD=***");
    EXPECT_EQ(Secrets().Hide("PWD=***;UID=ada"), "PWD=***;UID=ada");
    EXPECT_FALSE(secrets.Hide("PWD=***").empty());
}

} // namespace Roads
