// HTTP GET and POST over libcurl. Part of the library's surface; the program does not call them.
#ifndef CURLUTILS_H
#define CURLUTILS_H

bool curlutils_global_init();
void curlutils_global_cleanup();

// Both return the response body as a new zero-terminated text (free() it), or null when the
// request failed or the body was empty. TLS certificates and host names are verified.
char *curlutils_get(const char *url);
char *curlutils_post(const char *url, const char *fieldName, const char *contents, long contentsLength);

#endif
