-- The triggers run as an account of their own, made for them only and locked (no one signs in
-- as it): they go on working whichever account ran the set-up, and after that account is gone.
-- It may change rows and run triggers in this database, nothing else. The run makes every
-- trigger of the earlier steps again as this account (db/migrations/README.md).
CREATE USER IF NOT EXISTS 'tesron_gatilhos'@'localhost' ACCOUNT LOCK;
ALTER USER 'tesron_gatilhos'@'localhost' ACCOUNT LOCK;
GRANT SELECT, INSERT, UPDATE, DELETE, TRIGGER ON * TO 'tesron_gatilhos'@'localhost';
