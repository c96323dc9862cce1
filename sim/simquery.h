#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The query of a request target, split at "&" into name=value pairs, values
// percent-decoded. Every problem that makes a query unusable is found here,
// so that a handler refuses the request before it changes anything.
class SimQuery
{
public:
    struct Item
    {
        QByteArray key;
        QByteArray value; // decoded
        bool hasValue = false;
    };

    static SimQuery parse(const QByteArray &rawQuery);

    bool isEmpty() const { return m_items.isEmpty(); }
    // Empty when usable, else a short reason ("repeated key lp").
    QString problem() const { return m_problem; }

    bool has(const char *key) const;
    QByteArray value(const char *key) const;
    const QList<Item> &items() const { return m_items; }

    static const int maxValueLength = 64;

private:
    QList<Item> m_items;
    QString m_problem;
};
