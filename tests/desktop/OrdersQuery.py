"""Rows of any database: what a query gives by each road, what is said where it gives nothing, and that no secret shows."""

import sqlite3
import unittest

from desktop import Desktop
from orders_program import PICTURES, PROGRAM, ProgramTest, cells_of, wait_for

ITEMS = """
    CREATE TABLE items(id INTEGER PRIMARY KEY, name VARCHAR(40), price DOUBLE, made DATE, sold BOOLEAN);
    INSERT INTO items VALUES (1, 'Lamp', 12.5, '2024-03-15', 1), (2, 'Chair', -3, '2023-01-31', 0),
                             (3, NULL, NULL, NULL, NULL), (4, 'Caf\u00e9 \u2713', 0.25, '1999-12-31', 1)"""


class QueryTest(ProgramTest):
    def setUp(self):
        super().setUp()
        self.path = self.folder / "shop.db"
        with sqlite3.connect(self.path) as database:
            database.executescript(ITEMS)

    def refused_query(self, connection, query="SELECT * FROM items"):
        return self.refused("--picture", "a.png", "--connection", connection, "--query", query)


class OrdersQuery(QueryTest):
    def test_sqlite_fills_the_sheet_alike_by_all_three_roads(self):
        for road in "sqlite:", "qtsql:QSQLITE:", "odbc:Driver=SQLite3;Database=":
            with self.subTest(road):
                result = self.run_program("--connection", road + str(self.path), "--query", "SELECT * FROM items",
                                          "--picture", "a.png", "--log", "log")
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertRegex(result.stdout, r"\A +load +peak memory\nthis program +[0-9.]+ s +[0-9.]+ MB\n\Z")
                cells = cells_of(self.folder / "log")
                self.assertEqual(len(cells), 20)
                rows = [[cells[row, col] for col in range(1, 6)] for row in range(1, 5)]
                self.assertEqual([row[:3] for row in rows], [["1", "Lamp", "12.5"], ["2", "Chair", "-3"],
                                                            ["3", "", "0"], ["4", "Caf\u00e9 \u2713", "0.25"]])
                self.assertEqual([row[3][:10] for row in rows], ["2024-03-15", "2023-01-31", "", "1999-12-31"])
                self.assertEqual([row[4] for row in rows], ["True", "False", "False", "True"])
                self.assertTrue((self.folder / "a.png").stat().st_size > 5000)

    def test_connection_and_query_belong_together_and_to_no_orders(self):
        where, what = ("--connection", "sqlite:shop.db"), ("--query", "SELECT 1")
        self.assertIn("say --query", self.refused(*where))
        self.assertIn("say --connection", self.refused(*what))
        for other in ("--rows", "5"), ("--database", "shop.db"):
            self.assertIn("leave --database and --rows out", self.refused(*where, *what, *other))
            self.assertIn("leave --database and --rows out", self.refused(*where, *other))

    def test_unknown_road_is_told_all_that_are_known(self):
        for text in "shop.db", "mysql://localhost/shop", "postgresql:shop", "sqlite":
            message = self.refused_query(text)
            for road in "sqlite:", "odbc:", "postgresql://", "qtsql:":
                self.assertIn(road, message)

    def test_what_cannot_be_opened_is_told_in_the_words_of_who_refuses(self):
        (self.folder / "letter.txt").write_text("Dear customer, " * 100)
        for connection, words in (
                ("sqlite:missing.db", "cannot read missing.db: unable to open database file"),
                ("qtsql:QSQLITE:missing.db", "cannot read missing.db: unable to open database file"),
                ("sqlite:letter.txt", "file is not a database"),
                ("qtsql:QSQLITE:letter.txt", "file is not a database"),
                ("odbc:Driver=SQLite3;Database=letter.txt", "file is not a database"),
                ("odbc:DSN=nowhere", "Data source name not found"),
                ("odbc:Driver=Nothing", "file not found"),
                ("qtsql:QNOTHING:shop.db", "Qt has no driver QNOTHING here, but"),
                ("qtsql:shop.db", "a driver, a colon and the name"),
                (f"postgresql://localhost:1/shop?host={self.folder}", "No such file or directory"),
                ("postgresql://ada:%zz@localhost/shop", "a % wants two hexadecimal figures")):
            with self.subTest(connection):
                self.assertIn(words, self.refused_query(connection))

    def test_query_that_is_refused_is_told_in_the_words_of_who_refuses(self):
        for road in "sqlite:", "qtsql:QSQLITE:", "odbc:Driver=SQLite3;Database=":
            with self.subTest(road):
                self.assertIn("syntax error", self.refused_query(f"{road}{self.path}", "SELEC 1"))
                self.assertIn("no such table: orders", self.refused_query(f"{road}{self.path}", "SELECT * FROM orders"))

    def test_query_that_would_write_changes_nothing(self):
        before = self.path.read_bytes()
        for road in "sqlite:", "qtsql:QSQLITE:":
            self.refused_query(f"{road}{self.path}", "DELETE FROM items RETURNING id")
        self.assertEqual(self.path.read_bytes(), before)

    def test_query_that_fails_in_the_middle_is_told(self):
        with sqlite3.connect(self.path) as database:
            database.executescript("CREATE TABLE n(i); INSERT INTO n VALUES (1), (2), (-9223372036854775807 - 1), (4)")
        for road in "sqlite:", "qtsql:QSQLITE:":
            message = self.refused_query(f"{road}{self.path}", "SELECT abs(i) FROM n")
            self.assertIn("cannot read shop.db: ", message)
            self.assertIn("integer overflow", message)

    def test_database_that_is_shown_is_never_written_over(self):
        before = self.path.read_bytes()
        for road in "sqlite:", "qtsql:QSQLITE:":
            message = self.refused("--connection", f"{road}{self.path}", "--query", "SELECT 1", "--picture", "shop.db")
            self.assertIn("it is the database that is shown", message)
        self.assertEqual(self.path.read_bytes(), before)

    def test_no_secret_is_said_or_logged(self):
        for text in ("odbc:DSN=nowhere;UID=ada;PWD=geheim", "odbc:Driver=SQLite3;Database=none/x.db;Password={ge;heim}",
                     "odbc:Driver={PostgreSQL Unicode};Server=/none;PWD={ge}}heim};UID=ada", "odbc:PWD=geheim",
                     "postgresql://ada:geheim@localhost:1/shop", "postgresql://ada:ge%68eim@localhost:1/shop",
                     "postgresql://ada:geheim", "postgresql://ada:ge/heim@localhost/shop",
                     "postgresql://ada:geheim@localhost:x/shop", "postgresql://localhost:1/shop?password=geheim",
                     "postgresql://localhost:1/shop?options=geheim;&password=geheim", "qtsql:QNONE:PWD=geheim",
                     "qtsql:QSQLITE:none/PWD=geheim", "mysql://ada:geheim@localhost/shop", "PWD=geheim"):
            with self.subTest(text):
                result = self.run_program("--connection", text, "--query", "SELECT 1", "--picture", "a.png",
                                          "--log", "log")
                self.assertEqual(result.returncode, 2)
                said = result.stdout + result.stderr
                log = self.folder / "log"
                if log.exists():
                    said += log.read_text(encoding="utf-8")
                for secret in "geheim", "ge;heim", "ge}heim", "ge}}heim", "ge%68eim", "ge/heim":
                    self.assertNotIn(secret, said)
                self.assertEqual(result.stderr.count("\n"), 1)

    def test_no_secret_is_said_where_an_option_is_forgotten(self):
        for arguments in (["odbc:DSN=x;PWD=geheim"], ["--conection", "odbc:DSN=x;PWD=geheim"],
                          ["--conection=odbc:DSN=x;PWD=geheim"], ["--rows", "postgresql://ada:geheim@localhost"],
                          ["--picture", "none/PWD=geheim"], ["--database", "PWD=geheim", "--picture", "a.png"]):
            with self.subTest(arguments):
                self.assertNotIn("geheim", self.refused(*arguments))


class OrdersQueryWindow(QueryTest):
    def setUp(self):
        super().setUp()
        self.desktop = Desktop({**self.environment, "QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": str(self.folder)})
        self.addCleanup(self.desktop.close)

    def start(self, *arguments):
        return self.desktop.start([PROGRAM, "--log", "log", *arguments], cwd=self.folder)

    def log(self):
        path = self.folder / "log"
        return path.read_text(encoding="utf-8") if path.exists() else ""

    def test_number_is_typed_into_a_cell_and_stored_nowhere(self):
        before = self.path.read_bytes()
        program = self.start("--connection", "sqlite:shop.db", "--query", "SELECT price, name FROM items")
        self.desktop.window("4 rows, shop.db")
        wait_for("the load", lambda: "loaded 4 rows" in self.log())
        self.desktop.key("F2")
        self.desktop.key("ctrl+a")
        self.desktop.type("-7.125")
        self.desktop.key("Return")
        wait_for("the next cell", lambda: "EnterCell 1, 2: Lamp" in self.log())
        self.desktop.save_picture(PICTURES / "query.png")
        self.desktop.key("ctrl+q")
        wait_for("the end of the program", lambda: program.poll() is not None)
        self.assertEqual(program.returncode, 0)
        self.assertEqual(cells_of(self.folder / "log")[1, 1], "-7.125")
        self.assertEqual(self.path.read_bytes(), before)

    def test_what_cannot_be_shown_opens_no_window(self):
        program = self.start("--connection", "odbc:DSN=nowhere;PWD=geheim", "--query", "SELECT 1")
        wait_for("the end of the program", lambda: program.poll() is not None)
        self.assertEqual(program.returncode, 2)
        self.assertFalse((self.folder / "log").exists())


if __name__ == "__main__":
    unittest.main()
