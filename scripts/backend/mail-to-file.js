// Parse Server e-mail adapter of the local backend: each mail is appended to a file as one JSON line.
const fs = require('fs');
module.exports = (options) => ({
  sendMail: (mail) => fs.promises.appendFile(options.file, JSON.stringify(mail) + '\n', { mode: 0o600 }),
});
