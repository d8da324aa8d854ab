// Takes screenshots of the window in a real X server: the main window with a file list, the
// progress dialog during a real batch, and the summary with the exception view afterwards.
// Usage (under Xvfb): kestrova-screenshots OUT_DIR IMAGE_FOLDER [list|tabs|watch|watchlog|about|preview|refusal]
// ("list": the window only; "tabs": every tab in the dark and the light theme; "watch": the
// Input tab watching IMAGE_FOLDER; "watchlog": a watch of an empty folder that gets the folder's
// first image and a JPEG cut before its data, its list of arrivals and its summary; "preview":
// the first file's preview as JPEG XL at a target score of 70 where the window opens it,
// fitted with the line dragged, then at 100 %; "refusal": Convert with an empty list)

#include "core/batch/batch_driver.h"
#include "ui/fonts.h"
#include "ui/batch_summary.h"
#include "ui/exception_view.h"
#include "ui/input_tab.h"
#include "ui/main_window.h"
#include "ui/translations.h"
#include "ui/file_list_model.h"
#include "ui/file_view.h"
#include "ui/preview_window.h"
#include "ui/progress_dialog.h"
#include "ui/output_tab.h"
#include "ui/about_tab.h"
#include "ui/settings_tab.h"
#include "ui/theme.h"
#include "ui/update_checker.h"
#include "ui/widget_manager.h"
#include "ui/watch_log.h"

#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QThread>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString images = QString::fromLocal8Bit(argv[2]);
    loadTranslations();  // LANGUAGE=de takes the German window
    Fonts::loadFonts();
    QApplication::setFont(Fonts::DEFAULT());
    MainWindow w;
    w.move(40, 40);
    w.show();
    auto shot = [&](const QString& name) {
        QApplication::processEvents();
        QApplication::primaryScreen()->grabWindow(0).save(out + "/" + name);
    };
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(images)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    w.dropEvent(&drop);
    while (w.inputTab()->adding())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    w.outputTab()->wm.applyValue("effort_sb", 9);
    w.outputTab()->wm.applyValue("threads_sl", 1);
    const bool listOnly = argc > 3 && QByteArray(argv[3]) == "list";
    if (argc > 3 && QByteArray(argv[3]) == "about") {
        // The About tab, then the update dialog after a check.
        QTimer::singleShot(500, [&] {
            w.tabWidget()->setCurrentIndex(4);
            shot("about.png");
            auto* about = static_cast<AboutTab*>(w.tabWidget()->widget(4));
            QObject::connect(about->update_checker, &UpdateChecker::finished, [&, about] {
                QTimer::singleShot(500, [&, about] {
                    about->update_checker->dialog()->move(300, 200);
                    QTimer::singleShot(300, [&] {
                        shot("update-dialog.png");
                        app.quit();
                    });
                });
            });
            about->update_btn->click();
        });
        return app.exec();
    }
    if (argc > 3 && QByteArray(argv[3]) == "preview") {
        QTimer::singleShot(500, [&] {
            w.outputTab()->wm.applyValue("format_cmb", "JPEG XL");
            w.outputTab()->setQualityGoal(70, 0);
            w.inputTab()->file_view->setCurrentRow(0);
            w.showPreview(w.inputTab()->file_view->listModel()->path(0));
            PreviewWindow* p = w.previewWindow();
            QObject::connect(p, &PreviewWindow::previewReady, [&, p] {
                QTimer::singleShot(300, [&, p] {
                    p->view()->setSplit(0.35);
                    QTimer::singleShot(200, [&, p] {
                        shot("preview-fit.png");
                        p->setFit(false);
                        QTimer::singleShot(200, [&] {
                            shot("preview-100.png");
                            app.quit();
                        });
                    });
                });
            });
        });
        return app.exec();
    }
    if (argc > 3 && QByteArray(argv[3]) == "refusal") {
        QTimer::singleShot(500, [&] {
            w.inputTab()->clearInput();
            QTimer::singleShot(700, [&] {
                shot("refusal.png");
                if (QWidget* box = QApplication::activeModalWidget())
                    box->close();
                app.quit();
            });
            w.convert();
        });
        return app.exec();
    }
    if (argc > 3 && QByteArray(argv[3]) == "watchlog") {
        static QTemporaryDir watched;
        QTimer::singleShot(500, [&] {
            w.setWatchTiming(300, 100);
            w.startWatch(watched.path());
            QDir source(images);
            const QStringList pngs = source.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
            if (!pngs.isEmpty())
                QFile::copy(source.filePath(pngs.first()), watched.filePath(pngs.first()));
            QFile cut(watched.filePath(QStringLiteral("cut-download.jpg")));
            cut.open(QIODevice::WriteOnly);
            cut.write(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20));
            cut.close();
            QTimer::singleShot(6000, [&] {
                w.inputTab()->findChild<QPushButton*>(QStringLiteral("watch_log_btn"))->click();
                QTimer::singleShot(500, [&] {
                    WatchLog* log = w.watchLog();
                    QTableView* table = log->table();
                    for (int r = 0; r < log->model()->count(); ++r)
                        if (log->model()->text(r, FileListModel::ResultColumn).contains(QLatin1Char('('))) {
                            const QRect cell = table->visualRect(log->model()->index(r, FileListModel::ResultColumn));
                            QToolTip::showText(table->viewport()->mapToGlobal(cell.center()),
                                               log->model()->data(log->model()->index(r, FileListModel::ResultColumn), Qt::ToolTipRole).toString(),
                                               table);
                        }
                    QTimer::singleShot(600, [&] {
                        shot("watch-log.png");
                        QToolTip::hideText();
                        w.inputTab()->findChild<QPushButton*>(QStringLiteral("stop_watching_btn"))->click();
                        QTimer::singleShot(1500, [&] {
                            shot("watch-summary.png");
                            app.quit();
                        });
                    });
                });
            });
        });
        return app.exec();
    }
    if (argc > 3 && QByteArray(argv[3]) == "watch") {
        // The Input tab while a folder is watched (IMAGE_FOLDER, left as it is: nothing arrives).
        QTimer::singleShot(500, [&] {
            w.startWatch(images);
            QTimer::singleShot(500, [&] {
                shot("watch.png");
                w.stopWatch();
                app.quit();
            });
        });
        return app.exec();
    }
    if (argc > 3 && QByteArray(argv[3]) == "tabs") {
        // Every tab in both themes.
        QTimer::singleShot(500, [&] {
            for (const char* name : {"dark", "light"}) {
                theme::setTheme(QString::fromLatin1(name));
                for (int i = 0; i < w.tabWidget()->count(); ++i) {
                    w.tabWidget()->setCurrentIndex(i);
                    QApplication::processEvents();
                    QThread::msleep(100);
                    shot(QStringLiteral("tab%1-%2.png").arg(i + 1).arg(QLatin1String(name)));
                }
            }
            // The Settings tab's second page, with the ledger.
            w.tabWidget()->setCurrentIndex(3);
            w.settingsTab()->changeCategory(QStringLiteral("Conversion"));
            QApplication::processEvents();
            QThread::msleep(100);
            shot("settings-conversion.png");
            app.quit();
        });
        return app.exec();
    }
    QTimer::singleShot(800, [&] {
        shot("window.png");
        if (listOnly) {
            app.quit();
            return;
        }
        w.convert();
        QTimer::singleShot(2500, [&] { shot("progress.png"); });
    });
    // The summary, with the exception view where the window placed it; then a row's tooltip.
    QObject::connect(&w, &MainWindow::batchEnded, [&] {
        QTimer::singleShot(800, [&] {
            shot("summary.png");
            QTableWidget* table = w.exceptionView()->table();
            if (table->rowCount() == 0) {
                w.batchSummary()->close();
                QTimer::singleShot(400, [&] {
                    shot("list-results.png");
                    app.quit();
                });
                return;
            }
            const QRect cell = table->visualItemRect(table->item(0, 2));
            QToolTip::showText(table->viewport()->mapToGlobal(cell.center()), table->item(0, 2)->toolTip(), table);
            QTimer::singleShot(600, [&] {
                shot("exceptions.png");
                // The list afterwards, with its Result column.
                w.batchSummary()->close();
                w.exceptionView()->close();
                QTimer::singleShot(400, [&] {
                    shot("list-results.png");
                    // A failed or warned row's tooltip: the reason, then the id and message.
                    FileView* view = w.inputTab()->file_view;
                    FileListModel* model = view->listModel();
                    for (int r = 0; r < model->count(); ++r)
                        if (model->text(r, FileListModel::ResultColumn).contains(QLatin1Char('('))) {
                            const QModelIndex at = model->index(r, FileListModel::ResultColumn);
                            view->scrollTo(at);
                            QToolTip::showText(view->viewport()->mapToGlobal(view->visualRect(at).center()),
                                               model->data(at, Qt::ToolTipRole).toString(), view);
                            break;
                        }
                    QTimer::singleShot(600, [&] {
                        shot("result-tooltip.png");
                        app.quit();
                    });
                });
            });
        });
    });
    return app.exec();
}
