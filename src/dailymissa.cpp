#include "velmorin.h"

void Velmorin::fetch(HttpClient *) {}
void Velmorin::readData(const HttpResponseHeader &) {}
void Velmorin::parseXml(HttpClient *) {}
void Velmorin::finished(int, bool) {}
void Velmorin::setToday() {}
void Velmorin::setDailyData() {}
void Velmorin::getDailyMissa(const QDate &) {}
void Velmorin::selectMissaItem(QListWidgetItem *) {}
void Velmorin::connectToServer(const QString &) {}
void Velmorin::dataReadyRead() {}
void Velmorin::replyFinished(QNetworkReply *) {}
void Velmorin::errorOccur(QNetworkReply::NetworkError) {}
void Velmorin::selectPrayerItem(QListWidgetItem *) {}
void Velmorin::getSaintList(int, int, const QString &) {}
void Velmorin::getSaintSearch(const QString &) {}
void Velmorin::showSaint(const QModelIndex &, bool) {}
void Velmorin::replySaintGetHTMLFinished(QNetworkReply *) {}
void Velmorin::replySaintGetImageFinished(QNetworkReply *) {}
void Velmorin::on_toolBoxDailyMissa_currentChanged(int) {}
void Velmorin::on_pushButtonSaintSearch_clicked() {}
void Velmorin::on_action_SaintSearch_triggered() {}
void Velmorin::on_listWidgetSaint_itemSelectionChanged() {}
