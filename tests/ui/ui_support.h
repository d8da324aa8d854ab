#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

namespace ui_support {

struct SeenBox {
    QString title;
    QString text;
    QString details;
};

// Dismisses the next modal message box as soon as it shows, recording what it said.
inline std::shared_ptr<QList<SeenBox>> autoDismissBoxes()
{
    auto seen = std::make_shared<QList<SeenBox>>();
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [seen, timer] {
        if (seen.use_count() == 1) {  // the test that asked is over
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen->append({box->windowTitle(), box->text(), box->detailedText()});
            box->accept();
        }
    });
    timer->start();
    return seen;
}

// Waits until a file list has taken in every folder it is scanning.
template <class List>
bool waitForList(List* list, int ms = 20000)
{
    return QTest::qWaitFor([list] { return !list->adding(); }, ms) && (QTest::qWait(0), true);
}

}  // namespace ui_support
