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
void Velmorin::on_toolBoxDailyMissa_currentChanged(int) {}
