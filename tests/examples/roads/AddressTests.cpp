#include "roads/PostgresUrl.h"
#include "roads/Road.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Roads {

namespace {

std::string RefusalOf(const std::string& url)
{
    try {
        const PostgresUrl read(url);
        return {};
    } catch (const std::runtime_error& refusal) {
        return refusal.what();
    }
}

} // namespace

TEST(PostgresUrls, AreReadInTheirParts)
{
    const PostgresUrl url("postgresql://ada:ge%3Aheim@db.example.org:5433/shop?sslmode=require&connect_timeout=3");
    EXPECT_EQ(url.User, "ada");
    EXPECT_EQ(url.Password, "ge:heim");
    EXPECT_EQ(url.Host, "db.example.org");
    EXPECT_EQ(url.Port, 5433);
    EXPECT_EQ(url.Database, "shop");
    EXPECT_EQ(url.Parameters, (decltype(url.Parameters){{"sslmode", "require"}, {"connect_timeout", "3"}}));
}

TEST(PostgresUrls, MayLeaveOutAllOfThem)
{
    for (const char* const text : {"postgresql://", "postgres://", "postgresql:///", "postgresql://?"}) {
        const PostgresUrl url(text);
        EXPECT_TRUE(url.User.empty() && url.Password.empty() && url.Host.empty() && url.Database.empty()) << text;
        EXPECT_EQ(url.Port, -1);
        EXPECT_TRUE(url.Parameters.empty());
    }
}

TEST(PostgresUrls, NameTheFolderOfASocket_AsParameterOrEncoded)
{
    for (const char* const text :
         {"postgresql:///shop?host=/tmp/a%20folder&port=5433", "postgresql://%2Ftmp%2Fa%20folder:5433/shop"}) {
        const PostgresUrl url(text);
        EXPECT_EQ(url.Host, "/tmp/a folder") << text;
        EXPECT_EQ(url.Port, 5433);
        EXPECT_EQ(url.Database, "shop");
    }
}

TEST(PostgresUrls, TakeTheirPartsAlsoFromParameters)
{
    const PostgresUrl url("postgresql://?user=ada&password=a%26b%3Dc&host=::1&port=1&dbname=a/b");
    EXPECT_EQ(url.User, "ada");
    EXPECT_EQ(url.Password, "a&b=c");
    EXPECT_EQ(url.Host, "::1");
    EXPECT_EQ(url.Port, 1);
    EXPECT_EQ(url.Database, "a/b");
}

TEST(PostgresUrls, NameAnAddressOfVersionSixInBrackets)
{
    const PostgresUrl url("postgresql://ada@[::1]:5433/shop");
    EXPECT_EQ(url.Host, "::1");
    EXPECT_EQ(url.Port, 5433);
    EXPECT_EQ(PostgresUrl("postgresql://[::1]/shop").Port, -1);
}

TEST(PostgresUrls, ThatCannotBeRead_AreRefusedWithoutAWordOfThem)
{
    for (const char* const text :
         {"postgresql://ada:geheim", "postgresql://ada:geheim/shop", "postgresql://ada:ge/heim@localhost/shop",
          "postgresql://ada:ge?heim@localhost/shop", "postgresql://ada:geheim%@localhost",
          "postgresql://a:%zz@localhost", "postgresql://a:geheim@localhost:0/shop",
          "postgresql://a:geheim@localhost:65536", "postgresql://[::1/geheim", "postgresql://[::1]geheim",
          "postgresql://localhost/a%00b", "postgresql://localhost/shop?geheim", "postgresql://localhost?port=geheim"}) {
        const std::string refusal = RefusalOf(text);
        EXPECT_TRUE(refusal.starts_with("the URL of the connection cannot be read: ")) << text << ": " << refusal;
        EXPECT_EQ(refusal.find("heim"), std::string::npos) << refusal;
    }
}

TEST(Addresses, HaveNamesWithoutAnySecret)
{
    const auto name = [](const char* text) { return Address(text).Name(); };
    EXPECT_EQ(name("sqlite:/home/ada/orders.db"), "orders.db");
    EXPECT_EQ(name("sqlite::memory:"), ":memory:");
    EXPECT_EQ(name("postgresql://ada:geheim@localhost/shop"), "shop on localhost");
    EXPECT_EQ(name("postgresql:///shop"), "shop");
    EXPECT_EQ(name("odbc:DSN=shop;PWD=geheim"), "shop");
    EXPECT_EQ(name("odbc:UID=ada;dsn={a shop};PWD=geheim"), "a shop");
    EXPECT_EQ(name("odbc:Driver={PostgreSQL Unicode};PWD={a;Database=geheim};Database=shop"), "shop");
    EXPECT_EQ(name("odbc:PWD={a}};DSN=geheim};DSN=shop"), "shop");
    EXPECT_EQ(name("odbc:PWD={a;DSN=geheim"), "the ODBC data source");
    EXPECT_EQ(name("odbc:geheim"), "the ODBC data source");
    EXPECT_EQ(name("qtsql:QSQLITE:/home/ada/orders.db"), "orders.db");
    EXPECT_EQ(name("qtsql:QODBC:DSN=shop;PWD=geheim"), "DSN=shop;PWD=***");
}

TEST(Addresses, KnowTheFileThatIsRead)
{
    EXPECT_EQ(Address("sqlite:orders.db").File(), "orders.db");
    EXPECT_EQ(Address("qtsql:QSQLITE:orders.db").File(), "orders.db");
    EXPECT_EQ(Address("qtsql:QPSQL:shop").File(), std::nullopt);
    EXPECT_EQ(Address("odbc:DSN=orders.db").File(), std::nullopt);
    EXPECT_EQ(Address("postgresql:///shop").File(), std::nullopt);
}

TEST(Addresses, OfNoKnownRoad_AreRefusedWithAllThatAre)
{
    for (const char* const text :
         {"", "orders.db", "mysql://ada:geheim@localhost", "postgresql:shop", "SQLITE:orders.db"}) {
        try {
            const Address address(text);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& refusal) {
            const std::string words = refusal.what();
            for (const char* const known : {"sqlite:", "odbc:", "postgresql://", "qtsql:"})
                EXPECT_NE(words.find(known), std::string::npos) << words;
            EXPECT_EQ(words.find("geheim"), std::string::npos);
        }
    }
    EXPECT_THROW(Address("sqlite:"), std::runtime_error);
    EXPECT_THROW(Address("odbc:"), std::runtime_error);
}

} // namespace Roads
