#include "einUndAusgabe/EinUndAusgabe.h"

#include "einUndAusgabe/Deskriptor.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <system_error>

namespace einUndAusgabe {

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// Hand-made rather than strtol/from_chars: no locale, a leading '+' allowed,
// and any number of leading zeros.
std::int64_t ganzzahlOderMinusEins(std::string_view text) {
  const bool negativ = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return -1;

  const std::int64_t grenze = negativ ? 2147483648 : 2147483647;
  std::int64_t betrag = 0;
  for (const char c : text) {
    if (!istZiffer(c)) return -1;
    // Saturating just past the limit keeps endless digit strings from overflowing.
    betrag = std::min(betrag * 10 + (c - '0'), grenze + 1);
  }
  if (betrag > grenze) return -1;
  return negativ ? -betrag : betrag;
}

// How many digits text begins with.
std::size_t ziffernAmAnfang(std::string_view text) {
  return static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), istZiffer) - text.begin());
}

// The syntax is checked here, since from_chars alone would also take "inf",
// "nan" and a text that only begins with a number, and rejects a leading '+'.
float fliesszahlOderNaN(std::string_view text) {
  constexpr float fehlschlag = std::numeric_limits<float>::quiet_NaN();
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  std::string_view rest = text;
  if (!plus && !rest.empty() && rest.front() == '-') rest.remove_prefix(1);

  std::size_t ziffern = ziffernAmAnfang(rest);
  rest.remove_prefix(ziffern);
  if (!rest.empty() && rest.front() == '.') {
    rest.remove_prefix(1);
    const std::size_t nachkomma = ziffernAmAnfang(rest);
    rest.remove_prefix(nachkomma);
    ziffern += nachkomma;
  }
  if (ziffern == 0) return fehlschlag;
  if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
    rest.remove_prefix(1);
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) rest.remove_prefix(1);
    const std::size_t exponent = ziffernAmAnfang(rest);
    if (exponent == 0) return fehlschlag;
    rest.remove_prefix(exponent);
  }
  if (!rest.empty()) return fehlschlag;

  float wert;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (fehler != std::errc() || ende != text.data() + text.size()) return fehlschlag;
  return wert;
}

}  // namespace

EinUndAusgabe::EinUndAusgabe(int eingabe, int ausgabe) : Reader(eingabe), ausgabe_(ausgabe) {}

EinUndAusgabe New(int eingabe, int ausgabe) { return EinUndAusgabe(eingabe, ausgabe); }

std::string EinUndAusgabe::LeseString() {
  if (geschlossen_) {
    amEnde_ = true;
    return {};
  }
  std::optional<std::string> zeile = Reader.zeile();
  amEnde_ = !zeile && Reader.endeDauert();
  return zeile ? std::move(*zeile) : std::string();
}

std::int64_t EinUndAusgabe::LeseInteger() { return ganzzahlOderMinusEins(LeseString()); }

float EinUndAusgabe::LeseFloat() { return fliesszahlOderNaN(LeseString()); }

bool EinUndAusgabe::LeseBoolean() { return LeseString() == "true"; }

bool EinUndAusgabe::EingabeWartet() const { return geschlossen_ || Reader.zeileBereit(); }

void EinUndAusgabe::Schliessen() {
  geschlossen_ = true;
  Reader.verwerfen();
}

void EinUndAusgabe::schreiben(std::string_view bytes) {
  if (geschlossen_) return;
  while (!bytes.empty()) {
    const long n = deskriptor::schreiben(ausgabe_, bytes.data(), bytes.size());
    if (n <= 0) return;  // the output is gone; a console writer has no one to tell
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Keeps at most one byte beyond the limit: that is enough to see whether a
// carriage return ends a line that is exactly Zeilengrenze long.
std::optional<std::string> EinUndAusgabe::GepufferterLeser::zeile() {
  constexpr std::size_t behalten = Zeilengrenze + 1;
  std::string text;
  bool etwasGekommen = false, gekappt = false;
  while (anfang_ < ende_ || nachfuellen()) {
    etwasGekommen = true;
    const char* vorrat = puffer_.data() + anfang_;
    const std::size_t laenge = ende_ - anfang_;
    const auto* zeilenende = static_cast<const char*>(std::memchr(vorrat, '\n', laenge));
    const std::size_t bisEnde = zeilenende ? static_cast<std::size_t>(zeilenende - vorrat) : laenge;
    const std::size_t platz = behalten - text.size();
    text.append(vorrat, std::min(bisEnde, platz));
    gekappt = gekappt || bisEnde > platz;
    anfang_ += zeilenende ? bisEnde + 1 : bisEnde;
    if (zeilenende) break;
  }
  if (!etwasGekommen) return std::nullopt;
  if (!gekappt && !text.empty() && text.back() == '\r') text.pop_back();
  if (text.size() > Zeilengrenze) text.resize(Zeilengrenze);
  return text;
}

// Bytes read ahead without a line feed need more from the input, so they
// count only together with the input's own answer.
bool EinUndAusgabe::GepufferterLeser::zeileBereit() const {
  return std::memchr(puffer_.data() + anfang_, '\n', ende_ - anfang_) != nullptr || deskriptor::bereit(fd_);
}

bool EinUndAusgabe::GepufferterLeser::nachfuellen() {
  const long n = deskriptor::lesen(fd_, puffer_.data(), puffer_.size());
  if (n <= 0) {
    endeDauert_ = n < 0 || deskriptor::endeDauert(fd_);
    return false;
  }
  anfang_ = 0;
  ende_ = static_cast<std::size_t>(n);
  return true;
}

}  // namespace einUndAusgabe
