#pragma once

#include <QString>
#include <optional>

// The PostgreSQL server of the test run. scripts/test starts a private one
// and names it in VERDALINE_TEST_POSTGRES (its password is in PGPASSFILE).
// A suite that needs it skips, saying so, when the variable is not set (a
// developer's plain ctest), and fails when it is set but the server does not
// answer.
namespace TestPostgres {

// The server's URL; empty when the variable is not set.
QString url();
// The message a suite skips with when url() is empty.
QString notSetReason();

// A new empty database on the server, its name unique to this process;
// gives its URL, or nothing with the reason in *error.
std::optional<QString> freshDatabase(QString *error);
// Drops the database the URL names (connections to it are ended).
bool dropDatabase(const QString &url, QString *error);
// Runs statements on the database the URL names, each as it is written
// (tests build old or foreign schemas this way).
bool execute(const QString &url, const QStringList &statements, QString *error);

// Stops the server (keeping its data) or starts it again, through the test
// script's helper; false when the run has none (VERDALINE_TEST_POSTGRES_CONTROL).
bool halt(QString *error);
bool resume(QString *error);

} // namespace TestPostgres
