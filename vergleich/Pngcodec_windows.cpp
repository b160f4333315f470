/*
 * Turns PNG bytes into a black and white picture and RGB pixels into a PNG file, both through the
 * Windows Imaging Component. PngLesen takes the size from the raw header before WIC sees the
 * bytes, then converts the first frame to BGRA and thresholds it row by row. PngSchreiben swaps
 * the channels and lets WIC encode straight into the named file. Both hold COM open for the length
 * of the call and turn a failed HRESULT into a German text with its code.
 */
#include "vergleich/Pngcodec.h"

#include "zeichenpult/plattform/Utf16_windows.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <charconv>
#include <filesystem>

namespace vergleich {
namespace {

using Microsoft::WRL::ComPtr;

// COM for the calling thread while one codec call runs. Any apartment will
// do for WIC, so a thread that has one already keeps it.
class ComFuerDiesenFaden {
public:
  ComFuerDiesenFaden() : ergebnis(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
  ~ComFuerDiesenFaden() {
    // S_FALSE, for a thread already initialised the same way, counts as success and needs its own
    // CoUninitialize. RPC_E_CHANGED_MODE means the thread keeps its other apartment; nothing was
    // added, so nothing may be taken away.
    if (SUCCEEDED(ergebnis)) CoUninitialize();
  }
  // A copy would call CoUninitialize a second time for one initialisation.
  ComFuerDiesenFaden(const ComFuerDiesenFaden&) = delete;
  ComFuerDiesenFaden& operator=(const ComFuerDiesenFaden&) = delete;

private:
  HRESULT ergebnis;
};

std::string mitCode(const std::string& was, HRESULT code) {
  char hex[9];
  // A 32-bit code has at most eight hex digits, so the buffer suffices. to_chars writes no
  // terminating zero, hence the string is built up to ende: E_UNEXPECTED gives "0x8000ffff".
  const auto ende = std::to_chars(hex, hex + sizeof hex, static_cast<unsigned long>(code), 16).ptr;
  return was + " (WIC: 0x" + std::string(hex, ende) + ")";
}

std::uint32_t grossEndian(std::string_view bytes, std::size_t stelle) {
  std::uint32_t wert = 0;
  // Without the cast to an unsigned byte, a char of 0x80 or more could be sign-extended and
  // overwrite the higher bytes. The bytes 00 00 01 2C give 300.
  for (std::size_t i = 0; i < 4; ++i) wert = (wert << 8) | static_cast<std::uint8_t>(bytes[stelle + i]);
  return wert;
}

// One channel composed onto white by its alpha.
unsigned aufWeiss(unsigned kanal, unsigned alpha) { return (kanal * alpha + 255 * (255 - alpha) + 127) / 255; }

// The grey value of a colour: its luma by the sRGB weights (ITU-R BT.709).
unsigned grau(unsigned r, unsigned g, unsigned b) { return (2126 * r + 7152 * g + 722 * b + 5000) / 10000; }

}  // namespace

Gelesen PngLesen(std::string_view bytes) {
  // The signature, then the IHDR chunk with the width and height: read here,
  // so that a picture too large is refused before WIC decodes it.
  constexpr std::string_view signatur("\x89PNG\r\n\x1a\n", 8);
  // 33 bytes are the signature (8) and the whole IHDR chunk: length (4), type (4), content (13)
  // and checksum (4). That puts the type at 12, the width at 16 and the height at 20.
  if (bytes.size() < 33 || bytes.substr(0, 8) != signatur || bytes.substr(12, 4) != "IHDR")
    return {std::nullopt, "kein lesbares PNG (der Kopf IHDR fehlt)"};
  // 64 bits keep a width or height of 2^31 or more from turning negative before GroesseFalsch
  // judges it.
  const std::int64_t breite = grossEndian(bytes, 16), hoehe = grossEndian(bytes, 20);
  if (const auto falsch = GroesseFalsch(breite, hoehe)) return {std::nullopt, *falsch};

  // Declared before the ComPtrs, so it is destroyed after them: the interfaces must be released
  // before COM is closed.
  const ComFuerDiesenFaden com;
  const auto kaputt = [](HRESULT code) {
    return Gelesen{std::nullopt, mitCode("PNG unvollständig oder kaputt", code)};
  };
  ComPtr<IWICImagingFactory> fabrik;
  HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&fabrik));
  if (FAILED(hr)) return {std::nullopt, mitCode("PNG nicht lesbar: WIC fehlt", hr)};
  ComPtr<IWICStream> strom;
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> bild;
  ComPtr<IWICFormatConverter> wandler;
  // The chain stops at the first failing step and leaves its code in hr. The stream reads from
  // bytes in place without copying, so bytes must stay valid until the decoding below is done.
  if (FAILED(hr = fabrik->CreateStream(&strom)) ||
      FAILED(hr = strom->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                              static_cast<DWORD>(bytes.size()))) ||
      FAILED(hr = fabrik->CreateDecoderFromStream(strom.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
      FAILED(hr = decoder->GetFrame(0, &bild)) || FAILED(hr = fabrik->CreateFormatConverter(&wandler)) ||
      FAILED(hr = wandler->Initialize(bild.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                      WICBitmapPaletteTypeCustom)))
    return kaputt(hr);
  UINT b = 0, h = 0;
  if (FAILED(hr = wandler->GetSize(&b, &h))) return kaputt(hr);
  // The limit was checked on the header's numbers, so the decoder has to agree with them before
  // the buffers are sized.
  if (b != breite || h != hoehe) return kaputt(E_UNEXPECTED);

  Schwarzweissbild ergebnis{static_cast<int>(b), static_cast<int>(h), {}};
  ergebnis.Schwarz.resize(static_cast<std::size_t>(b) * h);
  std::vector<BYTE> zeile(static_cast<std::size_t>(b) * 4);  // one row at a time: B, G, R, A
  for (UINT y = 0; y < h; ++y) {
    const WICRect streifen{0, static_cast<INT>(y), static_cast<INT>(b), 1};
    if (FAILED(hr = wandler->CopyPixels(&streifen, b * 4, static_cast<UINT>(zeile.size()), zeile.data())))
      return kaputt(hr);
    std::uint8_t* schwarz = &ergebnis.Schwarz[static_cast<std::size_t>(y) * b];
    for (UINT x = 0; x < b; ++x) {
      const BYTE* p = &zeile[static_cast<std::size_t>(x) * 4];
      // WIC delivers B, G, R, A, hence red from p[2]. Black at alpha 128 becomes (255 * 127 + 127)
      // / 255 = 127 and counts as black; at alpha 127 it becomes 128 and counts as white.
      schwarz[x] = grau(aufWeiss(p[2], p[3]), aufWeiss(p[1], p[3]), aufWeiss(p[0], p[3])) < 128 ? 1 : 0;
    }
  }
  return {std::move(ergebnis), {}};
}

std::string PngSchreiben(const std::string& pfad, int breite, int hoehe, const std::vector<std::uint8_t>& rgb) {
  const ComFuerDiesenFaden com;
  const auto nicht = [](HRESULT code) { return mitCode("lässt sich nicht schreiben", code); };
  ComPtr<IWICImagingFactory> fabrik;
  HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&fabrik));
  if (FAILED(hr)) return nicht(hr);
  // WIC takes 24-bit pixels as blue, green, red.
  const UINT zeilenbytes = static_cast<UINT>(breite) * 3;
  std::vector<BYTE> bgr(rgb.begin(), rgb.end());
  // Exchanges red and blue of each pixel: 220, 0, 0 becomes 0, 0, 220.
  for (std::size_t i = 0; i + 2 < bgr.size(); i += 3) std::swap(bgr[i], bgr[i + 2]);
  const std::wstring name = zeichenpult::plattform::utf16(pfad);
  ComPtr<IWICStream> strom;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> bild;
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (FAILED(hr = fabrik->CreateStream(&strom)) ||
      FAILED(hr = strom->InitializeFromFilename(name.c_str(), GENERIC_WRITE)) ||
      FAILED(hr = fabrik->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) ||
      FAILED(hr = encoder->Initialize(strom.Get(), WICBitmapEncoderNoCache)) ||
      FAILED(hr = encoder->CreateNewFrame(&bild, nullptr)) || FAILED(hr = bild->Initialize(nullptr)) ||
      FAILED(hr = bild->SetSize(static_cast<UINT>(breite), static_cast<UINT>(hoehe))) ||
      FAILED(hr = bild->SetPixelFormat(&format)))
    return nicht(hr);
  // SetPixelFormat may succeed and yet put another format into its argument. The bytes in bgr
  // would then be misread, so only the requested format goes on.
  if (format != GUID_WICPixelFormat24bppBGR) return nicht(WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT);
  // The order is fixed: pixels, then the frame's Commit, then the encoder's, which completes the
  // file.
  if (FAILED(hr =
                 bild->WritePixels(static_cast<UINT>(hoehe), zeilenbytes, static_cast<UINT>(bgr.size()), bgr.data())) ||
      FAILED(hr = bild->Commit()) || FAILED(hr = encoder->Commit()))
    return nicht(hr);
  return {};
}

}  // namespace vergleich
