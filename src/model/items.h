#pragma once

#include <QList>
#include <QString>

// A file of a batch.
struct Item {
    QString path;    // absolute path of the file
    QString anchor;  // the folder it was added from: a kept folder structure starts there
    bool operator==(const Item&) const = default;
};
// Two implicitly shared strings: a list of a million items grows by moving its bytes (realloc),
// not by building a second million and destroying the first.
Q_DECLARE_TYPEINFO(Item, Q_RELOCATABLE_TYPE);

class Items {
public:
    // Appends each pair whose file has an accepted extension and an anchor path.
    void parseData(const QList<Item>& pairs);
    const Item& getItem(int n) const { return items[n]; }
    const QList<Item>& list() const { return items; }
    int getItemCount() const { return item_count; }
    int getCompletedItemCount() const { return completed_item_count; }
    void addCompletedItem() { ++completed_item_count; }
    void clear();

private:
    QList<Item> items;
    int item_count = 0;
    int completed_item_count = 0;
};
