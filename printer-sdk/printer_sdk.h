#pragma once

// Our stand-in for the printer maker's SDK library: the same C functions, writing
// ESC/POS to a USB printer device, a serial port or a network printer (TCP 9100).
//
// Connection strings: "USB," (the first /dev/usb/lp*), "USB,<device>", "COM3,9600"
// (COMn is /dev/ttyS<n-1>), "ttyUSB0,9600" or "/dev/ttyUSB0,9600" (the system's own
// names), "NET,<address>" (port 9100) and "NET,<host>:<port>".
//
// Environment (read when a port opens):
//   PRINTER_SDK_USB_DIR         folder searched for lp* devices (default /dev/usb)
//   PRINTER_SDK_WRITE_TIMEOUT_MS  longest wait for a device to take more bytes (default 10000)
//   PRINTER_SDK_CONNECT_TIMEOUT_MS  longest wait for a network printer to answer (default 3000)
//   PRINTER_SDK_DOUBLE_BYTE     "0" leaves out FS & after ESC @ (for printers without Hangul)

#ifdef __cplusplus
extern "C" {
#else
#include <uchar.h>
#endif

// Return codes: 0 is success; OpenPort, PrintTextS, CutPaperWithDistance and ClosePort
// give the negative codes below (ClosePort: the last bytes did not reach the printer).
enum
{
    PSDK_OK = 0,
    PSDK_ERR_HANDLE = -1,           // not a handle of this library, or the port is already open
    PSDK_ERR_SETTING = -2,          // the connection string is not understood
    PSDK_ERR_NO_DEVICE = -3,        // no such device, or no USB printer plugged in
    PSDK_ERR_PERMISSION = -4,       // the device exists but may not be opened (group lp, dialout)
    PSDK_ERR_BUSY = -5,             // another program holds the device
    PSDK_ERR_OPEN = -6,             // the device could not be opened for another reason
    PSDK_ERR_SERIAL = -7,           // the serial port refused the speed or raw mode
    PSDK_ERR_HOST = -8,             // the network address cannot be resolved
    PSDK_ERR_REFUSED = -9,          // nothing listens at the address
    PSDK_ERR_CONNECT_TIMEOUT = -10, // the network printer did not answer in time
    PSDK_ERR_NETWORK = -11,         // the network path failed otherwise
    PSDK_ERR_NOT_OPEN = -20,        // nothing to write to
    PSDK_ERR_WRITE_TIMEOUT = -21,   // the printer stopped taking bytes (offline, out of paper)
    PSDK_ERR_WRITE = -22,           // the device went away while writing
};

#if defined(_WIN32)
#define PSDK_API __declspec(dllexport)
#define PSDK_CALL __stdcall
#else
#define PSDK_API __attribute__((visibility("default")))
#define PSDK_CALL
#endif

PSDK_API int PSDK_CALL PrinterCreator(void **slot, const char *model);
PSDK_API int PSDK_CALL OpenPort(void *handle, const char16_t *setting);
PSDK_API int PSDK_CALL PrinterInitialize(void *handle);
PSDK_API int PSDK_CALL SetAlign(void *handle, int align);
PSDK_API int PSDK_CALL SetTextBold(void *handle, int bold);
PSDK_API int PSDK_CALL PrintTextS(void *handle, const char *text);
PSDK_API int PSDK_CALL CutPaperWithDistance(void *handle, int distance);
PSDK_API int PSDK_CALL ClosePort(void *handle);
PSDK_API int PSDK_CALL ReleasePrinter(void *handle);

#ifdef __cplusplus
}
#endif
