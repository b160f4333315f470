/*
 * Encodes RGB pixels as a PNG in memory through the Windows Imaging Component. The pixels are
 * reordered to BGR, encoded into a growing memory stream, and the finished stream is copied into
 * the caller's vector. Each step reports through hr, and the first failure ends the call with a
 * German text.
 */
#include "vergleich/Pngschreiber.h"

#include "zeichenpult/system/ComFuerDiesenFaden.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <utility>

namespace vergleich {

using Microsoft::WRL::ComPtr;

std::string PngKodieren(int breite, int hoehe, const std::vector<std::uint8_t>& rgb, std::vector<std::uint8_t>& png) {
  // Emptied up front, so that the early returns below leave no old bytes behind.
  png.clear();
  // Has to outlive the ComPtrs below, which are released in reverse order of declaration before
  // it.
  const zeichenpult::ComFuerDiesenFaden com;
  const auto nicht = [](HRESULT code) { return zeichenpult::ComFuerDiesenFaden::MitCode("kein PNG", code); };
  ComPtr<IWICImagingFactory> fabrik;
  HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&fabrik));
  if (FAILED(hr)) return nicht(hr);
  // WIC takes 24-bit pixels as blue, green, red.
  const UINT zeilenbytes = static_cast<UINT>(breite) * 3;
  std::vector<BYTE> bgr(rgb.begin(), rgb.end());
  for (std::size_t i = 0; i + 2 < bgr.size(); i += 3) std::swap(bgr[i], bgr[i + 2]);
  ComPtr<IStream> speicher;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> bild;
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  // TRUE ties the memory block to the stream: it is freed with the stream's last reference.
  if (FAILED(hr = CreateStreamOnHGlobal(nullptr, TRUE, &speicher)) ||
      FAILED(hr = fabrik->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) ||
      FAILED(hr = encoder->Initialize(speicher.Get(), WICBitmapEncoderNoCache)) ||
      FAILED(hr = encoder->CreateNewFrame(&bild, nullptr)) || FAILED(hr = bild->Initialize(nullptr)) ||
      FAILED(hr = bild->SetSize(static_cast<UINT>(breite), static_cast<UINT>(hoehe))) ||
      FAILED(hr = bild->SetPixelFormat(&format)))
    return nicht(hr);
  // The encoder may have chosen a different format without reporting an error; bgr fits only this
  // one.
  if (format != GUID_WICPixelFormat24bppBGR) return nicht(WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT);
  if (FAILED(hr =
                 bild->WritePixels(static_cast<UINT>(hoehe), zeilenbytes, static_cast<UINT>(bgr.size()), bgr.data())) ||
      FAILED(hr = bild->Commit()) || FAILED(hr = encoder->Commit()))
    return nicht(hr);
  // The stream's bytes from its start.
  STATSTG stand{};
  // Writing has moved the stream's position, so Read needs it back at 0.
  LARGE_INTEGER anfang{};
  if (FAILED(hr = speicher->Stat(&stand, STATFLAG_NONAME)) ||
      FAILED(hr = speicher->Seek(anfang, STREAM_SEEK_SET, nullptr)))
    return nicht(hr);
  png.resize(static_cast<std::size_t>(stand.cbSize.QuadPart));
  ULONG gelesen = 0;
  // Read can succeed and still deliver fewer bytes. In that case hr holds no error, so
  // E_UNEXPECTED stands in for it.
  if (FAILED(hr = speicher->Read(png.data(), static_cast<ULONG>(png.size()), &gelesen)) || gelesen != png.size()) {
    png.clear();
    return nicht(FAILED(hr) ? hr : E_UNEXPECTED);
  }
  return {};
}

}  // namespace vergleich
