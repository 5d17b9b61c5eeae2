#pragma once
// libcurl, opened by the game itself instead of linked: it brings some thirty libraries (TLS,
// HTTP/2, Kerberos, LDAP, IDN) that would otherwise be mapped and relocated before the first
// line of the game runs. The game opens it ahead on a thread of its own (LibrariesAhead) while
// its first screen opens, and the first request waits only for what is left of that. Its
// libraries look up their symbols among themselves first.
#include <curl/curl.h>

#include <string>

namespace rps::curl {

// The functions of libcurl the web client calls, by their names less "curl_".
struct Api {
  CURLcode (*global_init)(long);
  void (*global_cleanup)();
  CURL* (*easy_init)();
  void (*easy_cleanup)(CURL*);
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  const char* (*easy_strerror)(CURLcode);
  CURLM* (*multi_init)();
  CURLMcode (*multi_cleanup)(CURLM*);
  CURLMcode (*multi_setopt)(CURLM*, CURLMoption, ...);
  CURLMcode (*multi_add_handle)(CURLM*, CURL*);
  CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
  CURLMcode (*multi_perform)(CURLM*, int*);
  CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd*, unsigned int, int, int*);
  CURLMsg* (*multi_info_read)(CURLM*, int*);
  const char* (*multi_strerror)(CURLMcode);
  // From libcurl 7.68 on; null before, where the transfers move on only on the game's thread.
  CURLMcode (*multi_wakeup)(CURLM*);
};

// The library's functions, once it is open: opened here, once for the run, by whichever thread
// asks first while the others wait. Null, with the reason in `error`, when it cannot be.
const Api* api(std::string& error);

}  // namespace rps::curl
